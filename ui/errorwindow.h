#pragma once

// Makes the error report (errorlog::reportError) show its "Błąd" window through the
// program's message windows. The program installs it before anything can fail.
void installErrorWindow();
