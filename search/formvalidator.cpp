#include "formvalidator.h"

namespace teesky {

FormValidator FormValidator::suggestionForm()
{
    FormValidator v;
    v.errorTextField = QStringLiteral("msg_txt");
    auto field = [](const char *name, const char *placeholder, const char *required, const char *notEqual) {
        Field f;
        f.name = QLatin1String(name);
        f.rules = {{QStringLiteral("required"), QString()},
                   {QStringLiteral("notequalto"), QLatin1String(placeholder)},
                   {QStringLiteral("minlength"), QStringLiteral("3")}};
        f.msg = {{QStringLiteral("required"), QLatin1String(required)},
                 {QStringLiteral("notequalto"), QLatin1String(notEqual)}};
        return f;
    };
    v.fields = {field("courssename_txt", "Course Name", "Course Name is required!", "Course Name is not valid!"),
                field("country_txt", "Country", "Country is required!", "Country is not valid!"),
                field("name_txt", "Your name", "Your name is required!", "Name is not valid!")};
    Field email;
    email.name = QStringLiteral("email_txt");
    email.rules = {{QStringLiteral("required"), QString()}, {QStringLiteral("email"), QString()}};
    email.msg = {{QStringLiteral("required"), QStringLiteral("Email is required!")},
                 {QStringLiteral("email"), QStringLiteral("Email must be valid!")}};
    v.fields.append(email);
    return v;
}

bool FormValidator::passes(const Rule &rule, const QString &text)
{
    if (rule.name == QLatin1String("required")) {
        QString stripped = text;
        stripped.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
        return !stripped.isEmpty();
    }
    if (rule.name == QLatin1String("notequalto"))
        return text != rule.param;
    if (rule.name == QLatin1String("minlength"))
        return text.size() >= rule.param.toInt();
    if (rule.name == QLatin1String("email"))
        return isValidEmail(text);
    return true;
}

QString FormValidator::defaultMessage(const Rule &rule, const Field &field)
{
    const QString label = field.label.isEmpty() ? field.name : field.label;
    if (rule.name == QLatin1String("minlength"))
        return QStringLiteral("Field ") + label + QStringLiteral(" is too small !");
    return QStringLiteral("Field ") + label + QStringLiteral(" is not valid !");
}

QStringList FormValidator::validate(const QMap<QString, QString> &texts) const
{
    QStringList messages;
    for (const Field &field : fields) {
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
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || u == u'-' || u == u'_' || u == u'.'
                        || u == u'@';
        if (!ok)
            return false;
    }
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    const QStringList pieces = parts[1].split(QLatin1Char('.'));
    if (pieces.size() < 2 || pieces[0].isEmpty())
        return false;
    const qsizetype ext = pieces.last().size();
    return ext == 2 || ext == 3 || ext == 4 || ext == 6;
}

} // namespace teesky
