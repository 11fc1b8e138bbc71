// The baseline for start-up, memory and idle CPU: a bare Qt Widgets program
// that opens one phone-sized window, reporting as the app's --bench-report.
#include "app/processstats.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class Window : public QWidget
{
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (painted)
            return;
        painted = true;
        QTimer::singleShot(0, this, [] {
            std::printf("ready_ms=%.1f\n", teesky::processstats::sinceStartMs());
            std::fflush(stdout);
            QTimer::singleShot(500, qApp, [] {
                const double before = teesky::processstats::cpuSeconds();
                QTimer::singleShot(3000, qApp, [before] {
                    std::printf("peak_rss_kb=%ld\n", teesky::processstats::peakResidentKb());
                    std::printf("idle_cpu_percent=%.2f\n", (teesky::processstats::cpuSeconds() - before) * 100.0 / 3.0);
                    std::fflush(stdout);
                    QApplication::exit(0);
                });
            });
        });
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(720, 1280);
    w.show();
    return app.exec();
}
