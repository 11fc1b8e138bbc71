#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace teesky {

// A table-driven form check: per field a list of rules with their messages.
// Every field is checked; a field gives at most one message, that of its
// first failing rule.
class FormValidator
{
public:
    struct Rule
    {
        QString name;  // required, notequalto, minlength, email
        QString param; // the text for notequalto, the number for minlength
    };
    struct Field
    {
        QString name;
        QString label; // for default messages; the name when empty
        QList<Rule> rules;
        QMap<QString, QString> msg; // by rule name
    };

    QString errorTextField;
    QList<Field> fields; // visited in this order

    // The suggestion form's table (f_config).
    static FormValidator suggestionForm();

    // texts by field name; the messages, empty when valid.
    QStringList validate(const QMap<QString, QString> &texts) const;

    static bool passes(const Rule &rule, const QString &text);
    static QString defaultMessage(const Rule &rule, const Field &field);
};

// The e-mail check: lower-cased, only 0-9 a-z - _ . @, one "@" with a name
// before it, a domain with a first piece and an extension of 2, 3, 4 or 6.
bool isValidEmail(const QString &address);

} // namespace teesky
