#pragma once

// The selection windows of the printed academic documents: study result cards, transcripts, attendance and exam lists, exam cards, student lists, lecturer forms.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterDocumentWindows();
