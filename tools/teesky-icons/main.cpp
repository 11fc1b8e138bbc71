// Renders the app icon (SVG) as PNG files of the given sizes, for the
// desktop's icon theme: teesky-icons ICON.svg OUTDIR SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// Returns 2 for wrong usage or a bad size and 1 for an unreadable picture or a failed write. Sizes
// are handled one by one, so with "48 abc" 48.png is already written when "abc" is refused.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: teesky-icons ICON.svg OUTDIR SIZE..." << Qt::endl;
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        err << "not an SVG picture: " << args.at(1) << Qt::endl;
        return 1;
    }
    QDir().mkpath(args.at(2));
    for (const QString &arg : args.mid(3)) {
        const int size = arg.toInt();
        if (size <= 0 || size > 4096) {
            err << "not a size: " << arg << Qt::endl;
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill they would show wherever the
        // picture paints nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        // The painter must let go of the image before it is saved.
        painter.end();
        const QString file = QDir(args.at(2)).filePath(arg + QStringLiteral(".png"));
        if (!image.save(file)) {
            err << "cannot write " << file << Qt::endl;
            return 1;
        }
    }
    return 0;
}
