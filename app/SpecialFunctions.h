// Service functions of the program: the gate of the service password, and the RS-485 protocol
// panel, which it guards.
#pragma once

// Whether the service functions may open. Once the service password has been typed in this run,
// at once; else it asks for it ("Password?") until it matches, the user cancels or confirms an
// empty entry. With no password set it only says how to set one. The typed text is wiped as soon
// as it has been checked; what is kept is only that it matched.
bool ServiceAccessGranted();
// Closes the service functions again until the password is typed once more.
void LockServiceFunctions();
