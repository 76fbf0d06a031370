/*
 * Exports a dataset's rows to a CSV or XLSX file. exportDataset checks the dataset and columns,
 * opens a Sink for the format and writes the header. It then writes the rows already held, then
 * those the statement has not delivered yet, reporting progress every ProgressStep rows. A cancel
 * throws ExportCancelled, and the sink's destructor drops the unfinished file; finish puts the
 * complete file under its name. exportGrid adds the save dialog, a suggested name, a progress
 * dialog and the closing message, and install puts both formats on a grid's context menu.
 */
#include "GridExport.h"

#include "Connection.h"
#include "DBGrid.h"
#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "FileReplace.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

namespace GridExport {

namespace {

enum class Kind { Empty, Text, Number, Date, DateTime };

// Decides how a sink writes a value from its type: invalid dates and date-times count as empty,
// and every type not listed is written as text.
Kind kindOf(const QVariant& v)
{
    if (v.isNull())
        return Kind::Empty;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Number;
    case QMetaType::QDate:
        return v.toDate().isValid() ? Kind::Date : Kind::Empty;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return Kind::Empty;
        // A date-time at exactly 00:00:00 is written as a plain date, so dates stored with a zero
        // time show without one.
        return dt.time() == QTime(0, 0) ? Kind::Date : Kind::DateTime;
    }
    default:
        return Kind::Text;
    }
}

// How often the progress callback hears of the rows written.
constexpr qint64 ProgressStep = 200;

// Writes the rows somewhere; the two formats implement it.
class Sink {
public:
    // An export calls header once, then cell for each column and endRow for each row, then finish;
    // a sink destroyed before finish leaves no new file under the final name.
    virtual ~Sink() = default;
    virtual void header(const QVector<Column>& columns) = 0;
    virtual void cell(int column, const QVariant& value) = 0;
    virtual void endRow() = 0;
    virtual void finish() = 0;   // the file is complete under its final name
};

// ---------------------------------------------------------------- CSV

// A text that a spreadsheet program would run as a formula when it opens
// the file ("=HYPERLINK(...)", "+62 812...", "-2+3", "@SUM(...)"), also after
// leading blanks, or that starts with a tab or a carriage return, gets a
// leading apostrophe, so that it stays the text it is. A lone "-", "+" or "@"
// and a plain number written as text ("-5", "-1250.75") run nothing and stay
// as they are; numbers of number columns never come here.
bool runsAsFormula(const QString& s)
{
    if (s.isEmpty())
        return false;
    // Tested before the blank-skipping below, which would otherwise pass over a tab or carriage
    // return because both count as spaces.
    if (s[0] == QLatin1Char('\t') || s[0] == QLatin1Char('\r'))
        return true;
    int i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    if (i == s.size())
        return false;
    const QChar c = s[i];
    if (c == QLatin1Char('='))
        return true;
    if (c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('@'))
        return false;
    // A plain number, optionally signed, with optional decimals and exponent: "-5", "+1.5" and
    // "-.5e3" match, while "-2+3" and "+62 812" do not.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+(\\.\\d+)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString rest = s.mid(i).trimmed();
    // A lone sign or "@" has size 1 and stays; "  -5" also stays because rest is trimmed before
    // matching.
    return rest.size() > 1 && !plain.match(rest).hasMatch();
}

QString defused(const QString& s) { return runsAsFormula(s) ? QLatin1Char('\'') + s : s; }

QString csvField(const QString& raw, QChar separator)
{
    QString s = defused(raw);
    // Quotes only when needed: for the separator, a double quote, a line break, or blanks at
    // either end. For example, a"b becomes "a""b", and the apostrophe added by defused lies inside
    // the quotes.
    if (!s.contains(separator) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n'))
        && !s.contains(QLatin1Char('\r')) && s.trimmed() == s)
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

class CsvSink : public Sink {
public:
    // Failing to open raises a DataError before anything is written; QSaveFile writes to a
    // temporary file until commit.
    CsvSink(const QString& path, QChar separator) : m_file(path), m_separator(separator)
    {
        if (!m_file.open(QIODevice::WriteOnly))
            throw DataError(QStringLiteral("Tidak dapat membuat file %1: %2")
                                .arg(QDir::toNativeSeparators(path), m_file.errorString()));
        // The UTF-8 byte order mark goes first, marking the file's encoding.
        write("\xEF\xBB\xBF");
    }
    void header(const QVector<Column>& columns) override
    {
        // Titles pass through cell as text values, so they are defused and quoted like any other
        // text.
        for (const Column& c : columns)
            cell(-1, c.title);
        endRow();
    }
    // The column index is unused: cells arrive in column order and are appended to the pending
    // line.
    void cell(int, const QVariant& v) override
    {
        QString text;
        switch (kindOf(v)) {
        case Kind::Empty:
            break;
        case Kind::Number:
            // Doubles and floats use 'g' with up to 15 significant digits, while integers use
            // their own text. With ';' as separator, 1250.75 is written as 1250,75.
            text = v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float
                ? QString::number(v.toDouble(), 'g', 15)
                : v.toString();
            // Beside ';' a number takes the decimal comma, as the spreadsheets that expect ';' read it.
            if (m_separator == QLatin1Char(';'))
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            break;
        case Kind::Date:
            // Dates are written as ISO yyyy-MM-dd whichever type holds them; numbers and dates are
            // never quoted.
            text = (v.metaType().id() == QMetaType::QDate ? v.toDate() : v.toDateTime().date()).toString(Qt::ISODate);
            break;
        case Kind::DateTime:
            text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        case Kind::Text:
            text = csvField(v.toString(), m_separator);
            break;
        }
        // The separator goes before every cell but a row's first, so an empty cell keeps its
        // place: a, empty, c gives a,,c.
        if (!m_first)
            m_line += m_separator;
        m_first = false;
        m_line += text;
    }
    void endRow() override
    {
        // Each row ends in CRLF and is encoded and written in one call; text containing line
        // breaks was quoted, so it stays one record.
        m_line += QStringLiteral("\r\n");
        write(m_line.toUtf8());
        m_line.clear();
        m_first = true;
    }
    void finish() override
    {
        // commit moves the finished temporary file to the name; a failure becomes a DataError with
        // the file's error text.
        if (!m_file.commit())
            throw DataError(QStringLiteral("Tidak dapat menulis file %1: %2")
                                .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
    }

private:
    void write(const QByteArray& bytes)
    {
        // A short write is an error at once, carrying QSaveFile's error text.
        if (m_file.write(bytes) != bytes.size())
            throw DataError(QStringLiteral("Tidak dapat menulis file %1: %2")
                                .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
    }
    QSaveFile m_file;   // renamed over the final name by commit(), removed otherwise
    QChar m_separator;
    QString m_line;
    bool m_first = true;
};

// ---------------------------------------------------------------- XLSX

class XlsxSink : public Sink {
public:
    explicit XlsxSink(const QString& path) : m_path(path)
    {
        // The temporary folder holds the library's working files for constant-memory mode and goes
        // away with the sink.
        if (!m_tmp.isValid())
            throw DataError(QStringLiteral("Tidak dapat membuat folder sementara: %1").arg(m_tmp.errorString()));
        // The workbook is written beside the final file and renamed when complete.
        m_partial = PartialNameBeside(path);
        // Kept as a member so that the bytes options.tmpdir points to live as long as the sink.
        m_tmpName = QFile::encodeName(m_tmp.path());
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;   // rows go to disk as they are written
        options.tmpdir = m_tmpName.data();
        // The workbook is created under the partial name, encoded for the file system; a null
        // result means it could not be made.
        m_book = workbook_new_opt(QFile::encodeName(m_partial).constData(), &options);
        if (!m_book)
            throw DataError(QStringLiteral("Tidak dapat membuat file %1").arg(QDir::toNativeSeparators(path)));
        m_sheet = workbook_add_worksheet(m_book, "Data");
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        m_date = workbook_add_format(m_book);
        format_set_num_format(m_date, "dd/mm/yyyy");
        m_dateTime = workbook_add_format(m_book);
        format_set_num_format(m_dateTime, "dd/mm/yyyy hh:mm:ss");
    }
    ~XlsxSink() override
    {
        // m_book is still set only when finish was never reached, as after a cancel or a write
        // error.
        if (m_book) {
            // Not finished: close what was begun and drop it.
            workbook_close(m_book);
            QFile::remove(m_partial);
        }
    }
    void header(const QVector<Column>& columns) override
    {
        // Width follows the title: its length plus 2, kept within 10 to 40, so a 3-character title
        // gets 10 and a 50-character one gets 40.
        for (int i = 0; i < columns.size(); ++i)
            worksheet_set_column(m_sheet, lxw_col_t(i), lxw_col_t(i), qBound(10, int(columns[i].title.size()) + 2, 40),
                                 nullptr);
        // Keeps the header row in view while the sheet scrolls.
        worksheet_freeze_panes(m_sheet, 1, 0);
        for (int i = 0; i < columns.size(); ++i)
            check(worksheet_write_string(m_sheet, 0, lxw_col_t(i), utf8(columns[i].title).constData(), m_bold));
        // Data starts below the header, at zero-based row 1.
        m_row = 1;
    }
    void cell(int column, const QVariant& v) override
    {
        const auto row = lxw_row_t(m_row);
        const auto col = lxw_col_t(column);
        switch (kindOf(v)) {
        case Kind::Empty:
            break;
        case Kind::Number:
            check(worksheet_write_number(m_sheet, row, col, v.toDouble(), nullptr));
            break;
        case Kind::Date:
        case Kind::DateTime: {
            // A plain date becomes midnight of its day; only whole seconds reach the sheet.
            const QDateTime dt = v.metaType().id() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            lxw_datetime d = {dt.date().year(), dt.date().month(),  dt.date().day(),
                              dt.time().hour(), dt.time().minute(), double(dt.time().second())};
            // The format follows the kind, so a midnight date-time shows as dd/mm/yyyy.
            check(worksheet_write_datetime(m_sheet, row, col, &d, kindOf(v) == Kind::Date ? m_date : m_dateTime));
            break;
        }
        case Kind::Text: {
            const QString s = v.toString();
            // Empty texts, like empty values, leave the cell blank.
            if (!s.isEmpty())
                check(worksheet_write_string(m_sheet, row, col, utf8(s).constData(), nullptr));
            break;
        }
        }
    }
    void endRow() override
    {
        ++m_row;
        // m_row counts the header row too, so the message gives one fewer data row than
        // LXW_ROW_MAX.
        if (m_row > LXW_ROW_MAX)
            throw DataError(QStringLiteral("Terlalu banyak baris untuk satu lembar Excel (paling banyak %1).")
                                .arg(LXW_ROW_MAX - 1));
    }
    void finish() override
    {
        // The pointer is cleared before closing, so the destructor closes nothing a second time,
        // even when this throws.
        lxw_workbook* book = m_book;
        m_book = nullptr;
        const lxw_error e = workbook_close(book);
        if (e != LXW_NO_ERROR) {
            QFile::remove(m_partial);
            throw DataError(QStringLiteral("Tidak dapat menulis file %1: %2")
                                .arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(lxw_strerror(e))));
        }
        // An older file of the name is replaced in one step, never removed first.
        QString why;
        // On failure the partial file is removed and the message carries ReplaceFile's reason.
        if (!ReplaceFile(m_partial, m_path, &why)) {
            QFile::remove(m_partial);
            throw DataError(
                QStringLiteral("Tidak dapat menulis file %1: %2").arg(QDir::toNativeSeparators(m_path), why));
        }
    }

private:
    // A cell holds at most 32,767 characters.
    static QByteArray utf8(const QString& s) { return (s.size() > 32767 ? s.left(32767) : s).toUtf8(); }
    void check(lxw_error e)
    {
        // Every library error becomes a DataError with the library's text, which stops the export
        // and leaves the destructor to drop the partial file.
        if (e != LXW_NO_ERROR)
            throw DataError(QStringLiteral("Tidak dapat menulis file %1: %2")
                                .arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(lxw_strerror(e))));
    }
    QString m_path;
    QString m_partial;
    QTemporaryDir m_tmp;
    QByteArray m_tmpName;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    lxw_format* m_date = nullptr;
    lxw_format* m_dateTime = nullptr;
    qint64 m_row = 0;
};

// The save dialog's file types: for CSV one per field separator, the given one chosen.
const QString SemicolonFilter = QStringLiteral("CSV UTF-8, pemisah titik koma ; (*.csv)");
const QString CommaFilter = QStringLiteral("CSV UTF-8, pemisah koma , (*.csv)");

QString defaultAsk(QWidget* parent, const QString& suggested, Format format, QChar* separator)
{
    // The XLSX dialog offers one type and leaves the separator untouched.
    if (format == Xlsx)
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Simpan Sebagai"), suggested,
                                            QStringLiteral("Buku Kerja Excel (*.xlsx)"));
    // The dialog opens on the filter matching the separator passed in; the filter finally chosen
    // sets the separator.
    QString chosen = *separator == QLatin1Char(';') ? SemicolonFilter : CommaFilter;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Simpan Sebagai"), suggested,
                                                SemicolonFilter + QStringLiteral(";;") + CommaFilter, &chosen);
    *separator = chosen == SemicolonFilter ? QLatin1Char(';') : QLatin1Char(',');
    return path;
}

}   // namespace

// exportGrid asks for the file name through this variable, which starts as the save dialog.
AskFileName askFileName = defaultAsk;

QChar workstationCsvSeparator()
{
    // A locale that writes decimals with a comma gets ';', any other gets ','; this matches
    // CsvSink's decimal comma beside ';'.
    return QLocale().decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QVector<Column> columnsOf(Dataset* ds)
{
    QVector<Column> cols;
    if (!ds)
        return cols;
    if (!ds->executed())
        ds->isEmpty();   // runs the statement, so that the model knows its columns
    DatasetModel* m = ds->model();
    // Each column pairs the model's field name with its horizontal header text.
    for (int i = 0; i < m->columnCount(); ++i)
        cols.append({m->fieldOfColumn(i), m->headerData(i, Qt::Horizontal).toString()});
    return cols;
}

QVector<Column> columnsOf(DBGrid* grid)
{
    QVector<Column> cols;
    Dataset* ds = grid->dataset();
    if (!ds)
        return cols;
    const QVector<Column> all = columnsOf(ds);
    const QHeaderView* h = grid->horizontalHeader();
    // Walks visual positions, so columns moved in the grid export where they show; hidden sections
    // are left out.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical >= 0 && logical < all.size() && !h->isSectionHidden(logical))
            cols.append(all[logical]);
    }
    // When the header yields no column, every column of the dataset is exported.
    return cols.isEmpty() ? all : cols;
}

qint64 exportDataset(Dataset* ds, const QString& path, Format format, const Progress& progress)
{
    return exportDataset(ds, columnsOf(ds), path, format, progress);
}

qint64 exportDataset(Dataset* ds, const QVector<Column>& columns, const QString& path, Format format,
                     const Progress& progress, QChar csvSeparator)
{
    if (!ds)
        throw DataError(QStringLiteral("Tidak ada data untuk diekspor."));
    if (columns.isEmpty())
        throw DataError(QStringLiteral("%1: tidak ada kolom untuk diekspor.").arg(ds->objectName()));
    if (ds->state() == Dataset::Edit || ds->state() == Dataset::Insert)
        throw DataError(
            QStringLiteral("%1: Post or cancel the row being edited before exporting").arg(ds->objectName()));
    // The listing as the grid shows it: the rows held (with the rows added or
    // changed here since it was read, without those deleted), then the rows
    // of the statement not read yet, which the grid reads when scrolled.
    QVector<int> fieldIndex;
    // Every field is resolved before any sink exists, so a missing field fails without creating a
    // file.
    for (const Column& c : columns) {
        const int i = ds->indexOfField(c.field);
        if (i < 0)
            throw DataError(QStringLiteral("%1: Field '%2' not found").arg(ds->objectName(), c.field));
        fieldIndex << i;
    }
    const int held = ds->fetchedCount();
    // total only feeds progress. It is exact when all rows are fetched; otherwise it is the record
    // count but never below the rows held, so 200 held of a statement counting 5000 gives 5000.
    const qint64 total = !progress ? 0 : ds->allFetched() ? held : qMax<qint64>(ds->recordCount(), held);
    std::unique_ptr<Sink> sink;
    if (format == Xlsx)
        sink = std::make_unique<XlsxSink>(path);
    else
        sink = std::make_unique<CsvSink>(path, csvSeparator);
    sink->header(columns);
    qint64 done = 0;
    // The header is already written when this first call may cancel; the cancel still goes through
    // ExportCancelled, which drops the file.
    bool cancelled = progress && !progress(0, total);
    auto rowWritten = [&] {
        sink->endRow();
        ++done;
        // Reports at every 200 rows; passing qMax(total, done) keeps done within the maximum when
        // more rows arrive than were counted.
        if (progress && done % ProgressStep == 0 && !progress(done, qMax(total, done)))
            cancelled = true;
        return !cancelled;
    };
    // Held rows are read from the dataset by row and field index.
    for (int row = 0; row < held && !cancelled; ++row) {
        for (int i = 0; i < columns.size(); ++i)
            sink->cell(i, ds->valueAt(row, fieldIndex[i]));
        rowWritten();
    }
    if (!cancelled) {
        // Unread rows are read by field name from each streamed row; the callback hands back false
        // once cancelled.
        ds->streamUnread([&](const StreamRow& r) {
            for (int i = 0; i < columns.size(); ++i)
                sink->cell(i, r.value(columns[i].field));
            return rowWritten();
        });
    }
    if (cancelled)
        throw ExportCancelled{};   // the sink's destructor drops the partial file
    // A last report with the final count, since the loop reports only at multiples of 200; its
    // answer is ignored.
    if (progress)
        progress(done, qMax(total, done));
    // Runs only when every row was written without a cancel; its DataError propagates like any
    // other.
    sink->finish();
    return done;
}

void exportGrid(DBGrid* grid, Format format)
{
    Guarded([&] {
        Dataset* ds = grid->dataset();
        if (!ds || !ds->active())
            return;
        const QVector<Column> columns = columnsOf(grid);
        const QString ext = format == Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = QDir::homePath();
        QString base = grid->window() ? grid->window()->windowTitle() : QString();
        // Runs of characters other than word characters, hyphens and blanks become a blank, and
        // simplified collapses the blanks: "Nilai: Semester 1" gives "Nilai Semester 1".
        base.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]+")), QStringLiteral(" "));
        base = base.simplified();
        if (base.isEmpty())
            base = ds->objectName();
        // Suggested as base, underscore, today as yyyy-MM-dd and the extension, in the documents
        // folder, or in the home folder when none is known.
        const QString suggested = QDir(folder).filePath(
            base + QLatin1Char('_') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ext);
        QChar separator = workstationCsvSeparator();
        QString path = askFileName(grid->window(), suggested, format, &separator);
        if (path.isEmpty())
            return;
        // The extension is added unless already present in any case: "laporan" becomes
        // "laporan.xlsx", while "laporan.XLSX" stays.
        if (!path.endsWith(ext, Qt::CaseInsensitive))
            path += ext;

        // A range of 0 to 0 shows a busy bar until the first progress call sets the maximum.
        QProgressDialog dlg(QStringLiteral("Mengekspor data..."), QStringLiteral("Batal"), 0, 0, grid->window());
        dlg.setObjectName(QStringLiteral("dlgEkspor"));
        dlg.setWindowTitle(QStringLiteral("Ekspor"));
        dlg.setWindowModality(Qt::WindowModal);
        // The dialog appears only if the export lasts over half a second.
        dlg.setMinimumDuration(500);
        // With autoReset off, reaching the maximum does not reset the dialog, which would clear
        // wasCanceled; it is closed explicitly below.
        dlg.setAutoClose(false);
        dlg.setAutoReset(false);
        qint64 rows = 0;
        try {
            rows = exportDataset(
                ds, columns, path, format,
                [&](qint64 done, qint64 total) {
                    // The dialog counts in int, so values are clamped to INT_MAX, while the label
                    // shows the full numbers.
                    dlg.setMaximum(int(qMin<qint64>(total, INT_MAX)));
                    dlg.setLabelText(QStringLiteral("%1 dari %2").arg(done).arg(total));
                    dlg.setValue(int(qMin<qint64>(done, INT_MAX)));
                    // The export runs on this thread, so handling events here repaints the dialog
                    // and lets the cancel button be pressed.
                    QCoreApplication::processEvents();
                    return !dlg.wasCanceled();
                },
                separator);
        } catch (const ExportCancelled&) {
            // A cancelled export ends with no file and no message; any other error reaches
            // Guarded's error box.
            return;
        }
        dlg.close();
        MessageDlg(QStringLiteral("%1 baris diekspor ke %2").arg(rows).arg(QDir::toNativeSeparators(path)),
                   QString::fromLatin1(DefaultCaption), QMessageBox::Information);
    });
}

void install(DBGrid* grid)
{
    auto* xlsx = new QAction(QStringLiteral("Ekspor ke Excel (.xlsx)"), grid);
    xlsx->setObjectName(QStringLiteral("actEksporXlsx"));
    // The grid is both the actions' parent and the connection's context, so neither outlives the
    // grid.
    QObject::connect(xlsx, &QAction::triggered, grid, [grid] { exportGrid(grid, Xlsx); });
    auto* csv = new QAction(QStringLiteral("Ekspor ke CSV"), grid);
    csv->setObjectName(QStringLiteral("actEksporCsv"));
    QObject::connect(csv, &QAction::triggered, grid, [grid] { exportGrid(grid, Csv); });
    grid->addAction(xlsx);
    grid->addAction(csv);
    // The grid's actions, these two among them, make up its context menu.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}   // namespace GridExport
