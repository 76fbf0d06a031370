#pragma once
#include <QHash>
#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The write acts of the sync and the fields the program sends with each, and
// the check of those fields against the feeder's own dictionary
// (GetDictionary) before anything is sent.
//
// The field lists follow what several independent clients of the web service
// agree on. Whether a field is required is not always agreed: `required`
// holds the fields every source requires; a field the feeder's dictionary
// marks as required is required too (FieldCheck::alsoRequired).
namespace Feeder {

struct ActSpec {
    QString name;   // "InsertBiodataMahasiswa"
    QStringList key;   // key[...] fields (update acts)
    QStringList record;   // record[...] fields the program fills
    QStringList required;   // of `record`: a record without one of them is not sent
    QStringList leftOut;   // optional fields the feeder knows that the program never fills
    QString returnedId;   // the id an insert answers with (data.<field>); empty for rows without one
};

// Every write act the sync uses, in the order of a run.
const QVector<ActSpec>& WriteActs();
// nullptr for an act that is not one of them.
const ActSpec* ActByName(const QString& name);

// One field of a GetDictionary answer.
struct DictionaryField {
    QString name;
    QString part;   // "record" or "key"
    QString type;
    QString note;   // keterangan
};
struct Dictionary {
    QVector<DictionaryField> request;
    QSet<QString> response;   // data[...] fields, when the feeder lists them
};
// Reads the data of a GetDictionary answer; false when it has no
// recognisable request fields.
bool ParseDictionary(const QJsonValue& data, Dictionary* out);

// True when the type or the note says the field must be filled.
bool MarksRequired(const DictionaryField& f);
// True when the type is a number type: the value then goes out as a JSON number.
bool IsNumberType(const QString& type);

struct FieldCheck {
    QStringList problems;   // each stops the run; each names the act and the field
    QSet<QString> alsoRequired;   // record fields the dictionary requires beyond ActSpec::required
    QSet<QString> numbers;   // fields sent as JSON numbers
};
FieldCheck CheckDictionary(const ActSpec& act, const Dictionary& dictionary);

}   // namespace Feeder
