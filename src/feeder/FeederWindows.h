#pragma once

// The window of the sync with the ministry's feeder.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterFeederWindows();
