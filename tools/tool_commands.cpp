/*
 * Runs the course programs behind the tool commands and shows the work files they leave in the
 * shell's windows. Except for editing, a command first settles the algorithm file through
 * ChooseFile and returns before running anything when there is none. It then builds a tail from
 * the shared state, waits in RunTool, and only afterwards reloads the windows, because the program
 * writes the files they show. RunTool returns no result, so the reloads follow a failed start as
 * well.
 */
#include "tools/tool_commands.h"

#include <string>

#include "console/cp437.h"
#include "console/textfile.h"
#include "tools/file_prompt.h"
#include "state/work_state.h"
#include "tools/work_files.h"
#include "windows/loading.h"
#include "windows/window_table.h"

namespace tools {

namespace {

constexpr char kEditor[] = "Redac1-2.Exe";
constexpr char kIndenter[] = "Indent.Exe";
constexpr char kInterpreter[] = "M-T-P.Exe";

// Every reload of a tool command reads the file from its top.
void Reload(uint8_t n, const std::string& file, const std::string& title) {
  windows::LoadWindowFile(n, file, title, false);
}
void Reload(uint8_t n, const char* file, const char* title) {
  Reload(n, console::ToCp437(file), console::ToCp437(title));
}

// Arranger, eXécuter and Simuler: the prompt when a name is needed, every
// time from the menu. False when no file came of it.
bool ChooseFile(char mode, CommandForm form) {
  // AskFileName sets NoCurrentFile before it asks, so leaving the prompt with Esc makes this
  // return false even if a file was chosen earlier.
  if (form == CommandForm::Menu || state::NameNeeded()) AskFileName(mode);
  return !state::NoCurrentFile;
}

}  // namespace

CommandTail EditTail() {
  CommandTail tail;
  // With no usable name the file stays empty, TailArguments then yields no arguments, and the
  // editor starts without a file.
  if (!state::NameNeeded()) tail.file = state::CurrentFile;
  return tail;
}

CommandTail ArrangeTail() {
  return {state::CurrentFile, {state::ToolOptions.retrait, state::ToolOptions.majuscules}};
}

CommandTail RunTail(char letter) {
  return {state::CurrentFile,
          {std::string(1, letter), state::ToolOptions.traceComplete,
           state::ToolOptions.limiteBoucles}};
}

int ReadErrorNumber() {
  console::TextReader r;
  if (!console::OpenText(r, "Erreur.Vtn")) return -1;
  int result = 0;
  bool seen = false;  // something other than blanks and line ends
  while (!seen && console::MoreLines(r)) {
    const std::string line = console::ReadTextLine(r, 255);
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) continue;
    seen = true;
    bool negative = false;
    // The sign is stepped over here, so a lone "-" or "-x" fails the digit test below and gives
    // -1.
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    if (i >= line.size() || line[i] < '0' || line[i] > '9') {
      result = -1;
      break;
    }
    // Masking at each digit keeps the low 8 bits exact without overflow on long numbers: "300"
    // goes 3, 30, 44, and "-1" ends as 255.
    unsigned value = 0;  // kept modulo 256: only the low 8 bits count
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
      value = (value * 10 + static_cast<unsigned>(line[i] - '0')) & 0xFF;
    result = static_cast<int>((negative ? 256 - value : value) & 0xFF);
  }
  console::CloseText(r);
  return result;
}

void EditCommand(CommandForm form) {
  RunTool(kEditor, EditTail());
  // The notes must be written before the reloads; they replace what an earlier run left in these
  // four files, so all four windows go back to their notes.
  WritePlaceholders();
  Reload(1, "Algorithme.Vtn", "Algorithme");
  Reload(2, "Donnees.Vtn", "Données");
  Reload(3, "Resultats.Vtn", form == CommandForm::Menu ? "résultats" : "Résultats");
  Reload(4, "Simulation.Vtn", "Simulation");
  state::LastAction = 'E';
}

void ArrangeCommand(CommandForm form) {
  if (!ChooseFile('A', form)) return;
  RunTool(kIndenter, ArrangeTail());
  // This comes after the indenter and touches neither "Erreur.Vtn" nor "Fcompil.Vtn", which are
  // still read below.
  WritePlaceholders();
  Reload(2, "Donnees.Vtn", "Données");
  Reload(3, form == CommandForm::Menu ? "Resultats.Vtn" : "resultats.Vtn", "Résultats");
  if (windows::WindowTable[4].visible) Reload(4, "Simulation.Vtn", "Simulation");
  // An indenter that left no count, or no number, is taken as one that found
  // errors: the algorithm itself is shown rather than a listing of another
  // run.
  const bool arranged = ReadErrorNumber() == 0;
  Reload(1, arranged ? console::ToCp437("Fcompil.Vtn") : state::CurrentFile, state::CurrentFile);
  state::LastAction = 'A';
}

void ExecuteCommand(CommandForm form) {
  if (!ChooseFile('X', form)) return;
  RunTool(kInterpreter, RunTail('N'));
  Reload(1, console::ToCp437("Fcompil.Vtn"), state::CurrentFile);
  Reload(2, "Donnees.Vtn", "Données");
  Reload(3, "Resultats.Vtn", "Résultats");
  windows::SetVisible(4, false);
  windows::MakeActive(1);
  state::LastAction = 'X';
}

void SimulateCommand(CommandForm form) {
  if (!ChooseFile('S', form)) return;
  windows::SetVisible(4, true);
  RunTool(kInterpreter, RunTail('S'));
  Reload(1, console::ToCp437("Fcompil.Vtn"), state::CurrentFile);
  Reload(2, "Donnees.Vtn", "Données");
  if (form == CommandForm::Menu)
    Reload(3, "Resultats.Vtn", "Résultats");
  else
    Reload(3, "resultats.Vtn", " Résultats");
  Reload(4, "Simulation.Vtn", "Simulation");
  windows::MakeActive(1);
  state::LastAction = 'S';
}

void VerifyCommand(CommandForm form) {
  if (!ChooseFile('V', form)) return;
  RunTool(kInterpreter, RunTail('V'));
  Reload(1, console::ToCp437("Fcompil.Vtn"), state::CurrentFile);
  Reload(3, "Verifier.Vtn", "Vérification");
  // The trace there is of another run.
  windows::SetVisible(4, false);
  windows::MakeActive(3);
  state::LastAction = 'V';
}

std::string PythonFileOf(const std::string& algorithmFile) {
  std::string path = algorithmFile;
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot counts as an extension only after the last slash: "a.b/ESSAI" becomes "a.b/ESSAI.py",
  // not "a.py".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path + ".py";
}

std::string PythonTitleOf(const std::string& algorithmFile) {
  const std::string path = PythonFileOf(algorithmFile);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// The first line of a translation that M-T-P.Exe wrote.
constexpr char kPythonMark[] = "# Traduit de ";

// A file that cannot be opened or is empty counts as no translation; the mark must stand at the
// very start of the first line.
bool IsTranslation(const std::string& file) {
  console::TextReader r;
  if (!console::OpenText(r, file)) return false;
  const std::string first = console::MoreLines(r) ? console::ReadTextLine(r, 255) : "";
  console::CloseText(r);
  return first.rfind(kPythonMark, 0) == 0;
}

}  // namespace

void TranslateCommand(CommandForm form) {
  if (!ChooseFile('P', form)) return;
  const std::string python = PythonFileOf(state::CurrentFile);
  // The stamp is taken before the run so that a translation left by an earlier run, which carries
  // the mark too, is not shown as new. The mark is checked as well, because a changed stamp alone
  // does not tell who wrote the file.
  const int64_t before = console::FileStamp(python);
  RunTool(kInterpreter, {state::CurrentFile, {"P"}});
  const int64_t after = console::FileStamp(python);
  if (after != 0 && after != before && IsTranslation(python))
    Reload(1, python, PythonTitleOf(state::CurrentFile));
  else
    Reload(1, console::ToCp437("Fcompil.Vtn"), state::CurrentFile);
  windows::MakeActive(1);
}

}  // namespace tools
