#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// One server account per person (docs/accounts.md): the server, not the
// workstation, decides who may read and write what.
//
// - Three roles match the rights: akd_admin, akd_user, akd_client. A person's
//   account holds one of them; the program switches it on after connecting.
// - Accounts are made, changed and dropped only through procedures of the
//   college's database that run with the rights of a locked account
//   (akd_kelola@localhost) and touch only accounts that hold one of the three
//   roles; a password is changed through a procedure that checks the old one.
// - A Client works in a database of its own (`<database>_mhs`) whose views
//   show the rows of its own student only (the account's name is its NIM);
//   of them it writes only its study plan.
//
// Run as the server's administrator (akademik-admin setup and upgrade), on a
// connection to the college's database. Throws DataError.
namespace Accounts {

// The Client's database of a college database.
QString clientDatabase(const QString& database);

// The account of the procedures, and the roles.
extern const char* const Keeper;   // 'akd_kelola'@'localhost'
QStringList roles();

// Whether the database has the procedures of the accounts.
bool enabled(QSqlDatabase db);

// Makes what the accounts need, or brings it up to date with the tables the
// database has now (run again after every upgrade): the roles and their
// rights, the locked account of the procedures, the procedures, the Client's
// database of views. `trace` hears each statement (without passwords).
// With `requireTls` every person's account accepts only encrypted links
// (REQUIRE SSL), those made later too.
void enable(QSqlDatabase db, bool requireTls = false, const std::function<void(const QString&)>& trace = {});
// Whether the accounts were made to accept only encrypted links.
bool requiresTls(QSqlDatabase db);

// Makes or changes a person's account through the procedure (as an Admin of
// the program, or the administrator): the password, the right ("Admin",
// "User", anything else Client), and whether the password is a one-time
// password that must be changed at the first log-in.
void saveAccount(QSqlDatabase db, const QString& name, const QString& password, const QString& right, bool oneTime);
void dropAccount(QSqlDatabase db, const QString& name);
// Changes the connected person's own password; the server checks the old one.
// `database` is the college's (a Client is connected to its own database).
void changeOwnPassword(QSqlDatabase db, const QString& database, const QString& oldPassword,
                       const QString& newPassword);
// Switches on the role the connected account holds; returns it (empty when it
// holds none of the three).
QString takeRole(QSqlDatabase db);
// Whether the connected person still has a one-time password.
bool mustChangePassword(QSqlDatabase db, const QString& database);

// What a procedure refused, as the program's message (in Indonesian), or
// empty when the error is not one of its refusals.
QString refusalText(const QString& serverText);

// A one-time password: 10 characters a person can type.
QString oneTimePassword();

}   // namespace Accounts
