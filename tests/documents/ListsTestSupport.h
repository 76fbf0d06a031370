#pragma once
// Helpers of the list and card tests: the rectangle an element placed, and
// a picture of a page for a person to look at (written only when
// AKD_RENDER_DIR names a folder).
#include "ReportDocument.h"

#include <QDir>
#include <QImage>
#include <QRectF>
#include <QString>

inline QRectF RectOf(const ReportPage& page, const QString& element)
{
    for (const ReportItem& it : page.items)
        if (it.element == element)
            return it.rect;
    return QRectF();
}

inline void RenderForPeople(const ReportDocument& doc, const QString& name, int page = 0)
{
    const QString dir = qEnvironmentVariable("AKD_RENDER_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    doc.renderPage(page, 100).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

#include <QWidget>

inline void RenderWindowForPeople(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("AKD_RENDER_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
