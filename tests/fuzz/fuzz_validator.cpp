// Bytes as the suggestion form's four fields, and as an e-mail address.
#include "search/formvalidator.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList parts = text.split(QLatin1Char('\n'));
    static const FormValidator form = FormValidator::suggestionForm();
    QMap<QString, QString> texts;
    for (qsizetype i = 0; i < form.fields.size(); ++i)
        texts.insert(form.fields[i].name, parts.value(i));
    const QStringList messages = form.validate(texts);
    if (messages.size() > form.fields.size())
        __builtin_trap();
    // A valid address holds only the allowed characters once lower-cased.
    static const QRegularExpression allowed(QStringLiteral("^[0-9a-z_.@-]+$"));
    if (isValidEmail(text) && !allowed.match(text.toLower()).hasMatch())
        __builtin_trap();
    return 0;
}
