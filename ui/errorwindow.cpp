/*
 * Hands showInformation to the error log as the window its error reports use.
 */
#include "errorwindow.h"

#include "errorlog.h"
#include "messages.h"

void installErrorWindow() {
    errorlog::setErrorWindow(&showInformation);
}
