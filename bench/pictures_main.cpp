// akademik-pictures: renders every window that the main window reaches and
// the first page of every document to PNG files, headless, against the
// database of akademik.ini (scripts/pictures makes a throwaway one with the
// demo college). Windows are found by walking the main window's routes, so a
// window wired into Navigation later shows up by itself; its documents are
// made by pressing its preview buttons, with a sample selection where the
// table below gives one.
#include "Application.h"
#include "Dataset.h"
#include "DialogDriver.h"
#include "Form.h"
#include "MyUnit.h"
#include "Navigation.h"
#include "ReportCapture.h"
#include "ReportPreview.h"
#include "U_DM.h"
#include "U_menu.h"

#include <QCommandLineParser>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <map>

namespace {

QDir g_out;
int g_written = 0;

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void save(const QImage& img, const QString& name)
{
    const QString path = g_out.filePath(name + QStringLiteral(".png"));
    if (img.save(path)) {
        ++g_written;
        std::printf("  %s\n", qPrintable(QDir::cleanPath(path)));
    } else {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    }
}

void grabWindow(QWidget* w, const QString& name)
{
    settle();
    save(w->grab().toImage(), name);
}

// One row of a query on the program's connection (empty when none).
QVariantList firstRow(const QString& sql)
{
    QSqlQuery q(DM->Baseakademik->db());
    QVariantList out;
    if (q.exec(sql) && q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out << q.value(i);
    return out;
}

// Sample selections for the selection windows of documents, by window class:
// fills the window with a case from the database before its preview buttons
// are pressed. A document window without a row here is tried as it opens.
const std::map<QString, std::function<void(QWidget*)>>& samples()
{
    static const std::map<QString, std::function<void(QWidget*)>> s = {
        {QStringLiteral("Tfrmmenukhs"),
         [](QWidget* w) {
             // A student's semester with graded courses, the most courses first.
             const QVariantList r = firstRow(QStringLiteral(
                 "select NIM, Semester, Thn_akademik from penilaian where Nilai<>'' "
                 "group by NIM, Semester, Thn_akademik order by count(*) desc, NIM limit 1"));
             if (r.size() < 3)
                 return;
             w->findChild<QLineEdit*>(QStringLiteral("ednim"))->setText(r[0].toString());
             w->findChild<QComboBox*>(QStringLiteral("cbsemester2"))->setEditText(r[1].toString());
             w->findChild<QLineEdit*>(QStringLiteral("edtahun1"))->setText(r[2].toString().left(4));
         }},
    };
    return s;
}

bool isPreviewButton(const QPushButton* b)
{
    const QString t = b->text().remove(QLatin1Char('&')).toLower();
    return b->isVisible() && b->isEnabled()
           && (t.contains(QLatin1String("preview")) || t.contains(QLatin1String("cetak"))
               || t.contains(QLatin1String("print")) || t.contains(QLatin1String("tampil")));
}

QString fileNameOf(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Renders the program's windows and documents to PNG files."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder for the pictures (made when missing)."));
    p.addOption({"admin-password-file", "The password of the account Admin, first line of this file (\"-\": standard "
                 "input).", "file", "-"});
    p.addOption({"readme", "Also writes the README's two small pictures into this folder.", "folder"});
    p.process(app);
    if (p.positionalArguments().size() != 1)
        p.showHelp(2);
    g_out = QDir(p.positionalArguments().first());
    if (!QDir().mkpath(g_out.path())) {
        std::fprintf(stderr, "Cannot make %s\n", qPrintable(g_out.path()));
        return 1;
    }
    QString adminPassword;
    {
        QFile f;
        const QString path = p.value("admin-password-file");
        const bool ok = path == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly | QIODevice::Text)
                                                   : (f.setFileName(path), f.open(QIODevice::ReadOnly | QIODevice::Text));
        if (!ok) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
            return 1;
        }
        adminPassword = QString::fromUtf8(f.readLine()).trimmed();
    }

    DialogDriver boxes;   // every message box gets OK, every input box Cancel
    frmmenu = new Tfrmmenu;
    DM = new TDM(&app);
    frmmenu->resize(1366, 768);
    frmmenu->show();
    if (TerminateRequested()) {
        std::fprintf(stderr, "The program refused this workstation (run with LC_TIME=id_ID.UTF-8).\n");
        return 1;
    }
    std::printf("Pictures in %s:\n", qPrintable(g_out.path()));
    grabWindow(frmmenu, QStringLiteral("main-login"));
    frmmenu->eduser->setText(QStringLiteral("Admin"));
    frmmenu->edpassword->setText(adminPassword);
    frmmenu->DoLogin();
    if (!frmmenu->loggedIn()) {
        std::fprintf(stderr, "Cannot log in as Admin: %s\n", qPrintable(boxes.messages().join(" / ")));
        return 1;
    }
    const QImage mainWindow = frmmenu->grab().toImage();
    save(mainWindow, QStringLiteral("main"));

    // Every window the main window reaches, once per window and set-up.
    QSet<QString> done;
    QImage card;
    ReportDocument cardDoc;
    ReportCapture::begin();
    for (const Navigation::Route& r : Navigation::routes()) {
        const QString key = r.windowClass + QLatin1Char('|') + r.word;
        if (done.contains(key) || !Navigation::isBuilt(r.windowClass))
            continue;
        done.insert(key);
        if (r.setup == Navigation::Setup::OwnerEdit1)
            frmmenu->Edit1->setText(r.word);
        QDialog* w = Navigation::factoryOf(r.windowClass)(frmmenu);
        if (!w)
            continue;
        if (r.setup == Navigation::Setup::WindowEdit1)
            if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("Edit1")))
                e->setText(r.word);
        w->show();
        const QString name = QStringLiteral("window-") + fileNameOf(w->objectName().isEmpty() ? r.windowClass
                                                                                          : w->objectName())
                             + (r.word.isEmpty() ? QString() : QLatin1Char('-') + fileNameOf(r.word));
        grabWindow(w, name);

        // Its documents: a sample selection where there is one, then every preview button.
        const auto sample = samples().find(r.windowClass);
        if (sample != samples().end())
            sample->second(w);
        const int before = ReportCapture::count();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (isPreviewButton(b))
                b->click();
        settle();
        for (int i = before; i < ReportCapture::count(); ++i) {
            const ReportDocument& doc = ReportCapture::all()[i];
            const QImage page = doc.renderPage(0, 110);
            save(page, QStringLiteral("document-") + fileNameOf(w->objectName()) + QLatin1Char('-')
                           + fileNameOf(doc.pdfFileName().chopped(4)));
            if (r.windowClass == QLatin1String("Tfrmmenukhs") && card.isNull()) {
                card = page;
                cardDoc = doc;
            }
        }
        if (ReportCapture::count() == before && sample != samples().end())
            std::fprintf(stderr, "No document from %s: %s\n", qPrintable(r.windowClass),
                         qPrintable(boxes.messages().join(" / ")));
        w->close();
        delete w;
        settle();
    }
    ReportCapture::end();

    // The study result card's preview as it opens on a 1366x768 screen (less its task bar).
    if (!card.isNull()) {
        auto* pv = new ReportPreview(cardDoc, nullptr);
        pv->show();
        pv->setGeometry(0, 0, 1366, 728);
        grabWindow(pv, QStringLiteral("preview-study-result-card-1366x768"));
        pv->close();
    }

    if (p.isSet("readme")) {
        const QDir readme(p.value("readme"));
        QDir().mkpath(readme.path());
        const QString m = readme.filePath(QStringLiteral("main-window.png"));
        const QString c = readme.filePath(QStringLiteral("study-result-card.png"));
        bool ok = mainWindow.scaledToWidth(720, Qt::SmoothTransformation).save(m);
        if (!card.isNull()) {
            // The printed part of the page, without the blank rest of the sheet.
            int bottom = card.height() - 1;
            auto blankRow = [&](int y) {
                for (int x = 0; x < card.width(); ++x)
                    if (qGray(card.pixel(x, y)) < 250)
                        return false;
                return true;
            };
            while (bottom > 0 && blankRow(bottom))
                --bottom;
            const int h = qMin(card.height(), bottom + 40);
            ok = card.copy(0, 0, card.width(), h).scaledToWidth(560, Qt::SmoothTransformation).save(c) && ok;
        }
        std::printf("README pictures %s in %s\n", ok ? "written" : "NOT written", qPrintable(readme.path()));
    }
    std::printf("%d pictures.\n", g_written);
    delete frmmenu;
    delete DM;
    return g_written > 0 ? 0 : 1;
}
