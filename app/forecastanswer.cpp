/*
 * Works out what a message can say about an answer: a shortened course name, whether an HTTP
 * status was the failure, and the time a stale forecast dates from.
 */
#include "forecastanswer.h"

#include "app/core/displaytext.h"
#include "service/loaderkit.h"

namespace teesky {

QString messageName(const QString &name)
{
    constexpr int kLongest = 60;
    if (name.size() <= kLongest)
        return DisplayText::field(name);
    int cut = kLongest - 1;
    // Cutting between the halves of a surrogate pair would leave half a character, so the high
    // half goes too.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return DisplayText::field(name.left(cut).trimmed() + QChar(0x2026));
}

bool serviceFailed(const Loader *loader)
{
    return loader && loader->error().kind == LoadError::HttpStatus;
}

QDateTime staleSince(const Loader *document)
{
    const QByteArray warning = document->answerHeader("Warning").trimmed();
    bool known = false;
    const qint64 age = document->answerHeader("Age").trimmed().toLongLong(&known);
    qint64 maxAge = -1;
    for (const QByteArray &part : document->answerHeader("Cache-Control").split(',')) {
        const QByteArray p = part.trimmed().toLower();
        if (p.startsWith("max-age="))
            maxAge = p.mid(8).toLongLong();
    }
    // With "max-age=600" and an Age of 900 the result is 900 seconds ago; a 110 warning without a
    // readable Age gives the current time.
    const bool stale = warning.startsWith("110") || (known && maxAge >= 0 && age > maxAge);
    if (!stale)
        return {};
    return QDateTime::currentDateTime().addSecs(-(known && age > 0 ? age : 0));
}

} // namespace teesky
