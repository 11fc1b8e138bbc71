// Bytes as a text from the service and the room it gets: the list's row
// elision and a text field's measuring and placing. The elided row never
// grows past the label, the ellipsis and the isolates it closes, and a label
// that fits is kept.
#include "app/main.h"
#include "forecast/textformat.h"
#include "search/touchlist.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_labels";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace teesky;
    if (size < 3)
        return 0;
    // Two bytes of width (0 to 1023 pixels), one of font size (1 to 64), the text.
    const int width = ((data[0] << 8) | data[1]) & 0x3FF;
    const int pixelSize = 1 + data[2] % 64;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    QFont font;
    font.setPixelSize(pixelSize);
    // Measured before eliding: the first measurement of a text that needs
    // fallback faces loads them and may come out wider than every later one.
    const bool fits = QFontMetrics(font).horizontalAdvance(text) <= width;
    const QString row = TouchList::elide(text, font, width);
    if (fits && row != text)
        __builtin_trap();
    // Longer by the dots at most, and by the closing marks of isolates the
    // cut leaves open.
    const auto opened = std::count_if(text.cbegin(), text.cend(),
                                      [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2068; });
    if (row.size() > text.size() + 3 + opened)
        __builtin_trap();

    QWidget parent;
    parent.resize(width + 1, 400);
    TextFormat format;
    format.size = pixelSize;
    std::unique_ptr<QLabel> field(textField(&parent, format, text));
    field->setWordWrap(data[2] & 0x80);
    field->resize(width + 1, 2 * pixelSize);
    field->sizeHint();
    main::verticalAlignTextField(field.get());
    return 0;
}
