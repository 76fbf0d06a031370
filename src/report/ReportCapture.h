#pragma once
#include "ReportDocument.h"

#include <QList>

// A switch for tests: while it is on, Report::preview() stores the laid-out
// document here instead of opening the preview window.
//
//   ReportCapture::begin();
//   QMetaObject::invokeMethod(window, "xpBitBtn1Click");
//   const ReportDocument& doc = ReportCapture::last();
//   ReportCapture::end();
class ReportCapture {
public:
    static void begin();   // turns capture on and forgets earlier documents
    static void end();   // turns capture off
    static bool active();
    static int count();   // documents captured since begin()
    static const ReportDocument& last();   // an empty document when none was captured
    static const QList<ReportDocument>& all();
    static void store(const ReportDocument& doc);
};
