#pragma once
// The program's run once the application object exists and the program
// folder is recorded: the folder taken for this program alone, the data
// module and the main window built, the document named by the argument
// opened, the message loop.

#include <QStringList>

// `argumentos` are the program's arguments after its name: none, or the path
// of one document, which is opened as Abrir opens the one the planner
// chooses (a file manager passes it so). Returns the program's exit code;
// when another program holds the program folder the planner is told and the
// run ends at once, before any table is touched.
int EjecutarPrograma(const QStringList& argumentos);
