/*
 * Checks the texts of a form against a table of rules and collects messages for the user.
 * suggestionForm() fills the table; validate() walks it and lets passes() decide single rules. A
 * failed rule's message comes from the field's msg map, or from defaultMessage() when the map has
 * none. The order of rules within a field matters, because it decides which failure is reported.
 */
#include "formvalidator.h"

#include <QCoreApplication>

namespace teesky {

// Translations are looked up while the table is built, so a table made before a language change
// keeps the old messages and the old placeholder for notequalto.
FormValidator FormValidator::suggestionForm()
{
    FormValidator v;
    v.errorTextField = QStringLiteral("msg_txt");
    // The field's placeholder is its untouched text: the form's translation of it.
    auto tr = [](const char *text) { return QCoreApplication::translate("teesky::SuggestionForm", text); };
    // An empty text would fail minlength too; required comes first so that it is reported as
    // missing. minlength has no entry in msg, so "ab" in name_txt gives the default "Field
    // name_txt is too small !", before translation.
    auto field = [tr](const char *name, const char *placeholder, const char *required, const char *notEqual) {
        Field f;
        f.name = QLatin1String(name);
        f.rules = {{QStringLiteral("required"), QString()},
                   {QStringLiteral("notequalto"), tr(placeholder)},
                   {QStringLiteral("minlength"), QStringLiteral("3")}};
        f.msg = {{QStringLiteral("required"), tr(required)}, {QStringLiteral("notequalto"), tr(notEqual)}};
        return f;
    };
    // The literals are marked here because translation tools cannot find them behind the parameter
    // of tr.
    v.fields = {field("courssename_txt", QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Course Name"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Course Name is required!"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Course Name is not valid!")),
                field("country_txt", QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Country"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Country is required!"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Country is not valid!")),
                field("name_txt", QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Your name"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Your name is required!"),
                      QT_TRANSLATE_NOOP("teesky::SuggestionForm", "Name is not valid!"))};
    Field email;
    email.name = QStringLiteral("email_txt");
    email.rules = {{QStringLiteral("required"), QString()}, {QStringLiteral("email"), QString()}};
    email.msg = {{QStringLiteral("required"), QCoreApplication::translate("teesky::SuggestionForm", "Email is required!")},
                 {QStringLiteral("email"), QCoreApplication::translate("teesky::SuggestionForm", "Email must be valid!")}};
    v.fields.append(email);
    return v;
}

bool FormValidator::passes(const Rule &rule, const QString &text)
{
    if (rule.name == QLatin1String("required")) {
        // Blanks are removed from a copy for this test alone: "   " fails here, while the other
        // rules see the text as typed.
        QString stripped = text;
        stripped.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
        return !stripped.isEmpty();
    }
    if (rule.name == QLatin1String("notequalto"))
        return text != rule.param;
    // Counts UTF-16 units, spaces included. A param that is no number reads as 0, which lets any
    // text pass.
    if (rule.name == QLatin1String("minlength"))
        return text.size() >= rule.param.toInt();
    if (rule.name == QLatin1String("email"))
        return isValidEmail(text);
    // A rule name not handled above counts as passed.
    return true;
}

QString FormValidator::defaultMessage(const Rule &rule, const Field &field)
{
    // suggestionForm() sets no labels, so its default messages show the field's name.
    const QString label = field.label.isEmpty() ? field.name : field.label;
    if (rule.name == QLatin1String("minlength"))
        return QCoreApplication::translate("teesky::SuggestionForm", "Field %1 is too small !").arg(label);
    return QCoreApplication::translate("teesky::SuggestionForm", "Field %1 is not valid !").arg(label);
}

QStringList FormValidator::validate(const QMap<QString, QString> &texts) const
{
    QStringList messages;
    for (const Field &field : fields) {
        // A field missing from texts reads as empty and so fails required.
        const QString text = texts.value(field.name);
        for (const Rule &rule : field.rules) {
            if (passes(rule, text))
                continue;
            messages.append(field.msg.value(rule.name, defaultMessage(rule, field)));
            break;
        }
    }
    return messages;
}

bool isValidEmail(const QString &address)
{
    const QString text = address.toLower();
    if (text.isEmpty())
        return false;
    // Capitals pass because the text is already lower-cased; accented letters are refused.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || u == u'-' || u == u'_' || u == u'.'
                        || u == u'@';
        if (!ok)
            return false;
    }
    // Empty parts are kept: a leading "@" gives an empty first part, a second "@" gives three
    // parts.
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    const QStringList pieces = parts[1].split(QLatin1Char('.'));
    if (pieces.size() < 2 || pieces[0].isEmpty())
        return false;
    // A domain of "b" and "info" has an extension of 4 and passes; one ending in a dot has an
    // empty last piece, length 0, and fails.
    const qsizetype ext = pieces.last().size();
    return ext == 2 || ext == 3 || ext == 4 || ext == 6;
}

} // namespace teesky
