// The algorithm file: the name asked for, where it is on disk, and the
// template a new file starts from.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace editor {

// Writes the French prompt to out and reads one line from in: the name typed,
// without its line end and the blanks around it, "\" read as "/". Empty at the
// end of input or for an empty answer.
std::string AskFileName(std::FILE* in, std::FILE* out);

// ".ALG" added when the last component of the name holds no point.
std::string WithDefaultExtension(std::string name);

// The file on disk for a name as given (typed in UTF-8 or held by the shell
// in CP437): the exact name, else one that differs only in case.
std::string DiskPath(std::string_view given);

// The name the template gives the algorithm: the file name without its
// directory and extension, made into a name of the language (ASCII letters,
// digits and "_", starting with a letter).
std::string AlgorithmName(std::string_view path);

// The lines of a new algorithm, each ended by CR LF.
std::string TemplateText(std::string_view algorithmName);

// Creates the file from the template; never replaces a file that exists.
// On failure returns false with errno set.
bool CreateFromTemplate(const std::string& path);

// The file as the editor receives it: a name that does not start with "/"
// gets "./" in front, so that no editor takes it for an option or a
// command ("-n", "+!cmd", "+12").
std::string EditorArgument(const std::string& path);

}  // namespace editor
