// The tool commands: Editer, Arranger, eXécuter and Simuler, and Vérifier. Each makes
// sure an algorithm file is chosen, runs its course program with the command
// tail built from CurrentFile and the options, reloads the windows from the
// work files the program left, and records itself in LastAction.
#pragma once

#include <cstdint>

#include "tools/run_tool.h"

namespace tools {

// Where a command was chosen: the main loop (an Alt key) or the F10 menu.
// The two differ in a few points: the menu always asks for the name, and
// some work files and titles are spelled differently.
enum class CommandForm : uint8_t { MainLoop, Menu };

// The command tails, as each command passes them.
CommandTail EditTail();
CommandTail ArrangeTail();
CommandTail RunTail(char letter);  // "N" (eXécuter), "S" (Simuler) or "V" (Vérifier)

// The first number of "Erreur.Vtn" (blanks and line ends before it skipped,
// an empty file 0), its low 8 bits; -1 when the file is missing or does not
// begin with a number.
int ReadErrorNumber();

void EditCommand(CommandForm form);
void ArrangeCommand(CommandForm form);
void ExecuteCommand(CommandForm form);
void SimulateCommand(CommandForm form);
// Vérifier (Alt-V): M-T-P.Exe checks the algorithm against its cases file
// (SOMME.TST beside SOMME.ALG); window 3 shows the verdict it leaves in
// "Verifier.Vtn", window 1 the listing, as after eXécuter.
void VerifyCommand(CommandForm form);

// Traduire (Alt-P): M-T-P.Exe writes the algorithm in Python, NOM.py beside
// it, which window 1 then shows under its name; when no translation was
// written (the algorithm does not compile, a NOM.py of the student's is in
// the way) window 1 shows "Fcompil.Vtn", which says why. LastAction stays.
void TranslateCommand(CommandForm form);
// "dir/ESSAI.ALG" -> "dir/ESSAI.py", and the title: "ESSAI.py".
std::string PythonFileOf(const std::string& algorithmFile);
std::string PythonTitleOf(const std::string& algorithmFile);

}  // namespace tools
