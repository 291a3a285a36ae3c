#pragma once

// Whether the program has been told to end. Once set, message windows are no
// longer shown and the modal windows of the start-up close at once as cancelled,
// so a program that is ending never waits for the user.
void requestApplicationEnd();
bool applicationEnding();

// Only for tests, which run many scenarios in one process.
void resetApplicationEnd();
