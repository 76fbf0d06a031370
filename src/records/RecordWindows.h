#pragma once

// The windows of the institutional records: staff, graduates, facilities, head counts, partnerships, decrees, guest book.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterRecordWindows();
