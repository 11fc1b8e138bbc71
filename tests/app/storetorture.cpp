// Toggles a favourite and the temperature scale in a loop, saving after each
// change, and prints "acked N" once step N's saves have returned. The store
// durability test kills it at random moments.
#include "app/core/localstore.h"
#include "search/favourites.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    teesky::LocalStore store(QStringLiteral("TeeSky"), QString::fromLocal8Bit(argv[1]));
    const QJsonArray course{QJsonObject{{"ID", 1000}, {"coursename", "The Old Course"}, {"town", "St Andrews"}}};
    for (int step = 1;; ++step) {
        teesky::Favourites::toggle(store, course, nullptr);
        const bool a = store.saveLocalItem(QStringLiteral("tempScale"), step % 2 ? QStringLiteral("F") : QStringLiteral("C"));
        const bool b = store.saveLocalItem(QStringLiteral("step"), step);
        if (!a || !b)
            return 1;
        std::printf("acked %d\n", step);
        std::fflush(stdout);
    }
}
