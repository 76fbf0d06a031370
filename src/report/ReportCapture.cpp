/*
 * Holds one process-wide capture flag and a lazily built list of documents: begin() clears the
 * list, store() appends to it, and last() falls back to a shared empty document while the list is
 * empty.
 */
#include "ReportCapture.h"

namespace {
bool g_active = false;
QList<ReportDocument>& docs()
{
    static QList<ReportDocument> d;
    return d;
}
}   // namespace

void ReportCapture::begin()
{
    g_active = true;
    docs().clear();
}

void ReportCapture::end() { g_active = false; }

bool ReportCapture::active() { return g_active; }

int ReportCapture::count() { return docs().size(); }

const ReportDocument& ReportCapture::last()
{
    static const ReportDocument empty;
    return docs().isEmpty() ? empty : docs().last();
}

const QList<ReportDocument>& ReportCapture::all() { return docs(); }

void ReportCapture::store(const ReportDocument& doc) { docs().append(doc); }
