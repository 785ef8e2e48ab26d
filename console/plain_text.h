// What the course programs write on a plain terminal, outside the full
// screen: the screen cleared first, so that a message never sits under what
// the last run left, and long messages wrapped between words.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace console {

constexpr size_t kPlainWidth = 80;

// Clears the terminal behind fd; nothing when fd is not a terminal.
void ClearPlainTerminal(int fd);

// A UTF-8 message as lines of at most `width` characters, cut at blanks; a
// word longer than a line is cut where the line ends. An empty message is
// one empty line.
std::vector<std::string> WrapWords(std::string_view utf8, size_t width = kPlainWidth);

// Appends a UTF-8 text to out as the terminal may be given it: line ends and
// tabs pass, every other control character (C0, DEL, and the C1 range that
// some terminals take for escapes) becomes its CP437 glyph or "?", and a
// byte that is not well-formed UTF-8 becomes "?". Whatever a name or a value
// holds, nothing of it can start a terminal sequence. Everything the course
// programs write to a terminal goes through it.
void AppendShownOnTerminal(std::string& out, std::string_view utf8);
std::string ShownOnTerminal(std::string_view utf8);

// The request that ends a message on a plain terminal, in the shell's words:
// "Appuyer sur "Entrée" pour <what>."
std::string PressEnterTo(std::string_view what);

// A message written to out as the course programs write theirs: wrapped
// between words, each line shown through AppendShownOnTerminal.
void WritePlainMessage(std::FILE* out, std::string_view utf8);

// When the standard input is a terminal: PressEnterTo(what) on out, then the
// wait for a line end (or the end of the input). A message only reaches the
// student if the terminal waits for them; a pipe is not waited for.
void WaitForEnterAtTerminal(std::FILE* out, std::string_view what);

}  // namespace console
