// kelvaro-art: draws the tile sheet, the felt and the icons, and a preview of the sheet.
#include "feltpainter.h"
#include "iconpainter.h"
#include "previewwriter.h"
#include "tilepainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Returns 1 so that main can report a problem and leave with a failing exit code in one statement.
// Messages go to stderr, apart from the list of paths on stdout.
int fail(const QString& what) {
    std::fprintf(stderr, "kelvaro-art: %s\n", qPrintable(what));
    return 1;
}

// The path is printed before the write is tried, so when a save fails the last path on stdout is
// the one that failed.
bool save(const QImage& img, const QString& path) {
    std::printf("%s\n", qPrintable(QDir::cleanPath(path)));
    return img.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    // No window is ever shown; drawing needs only fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Built after the platform variable is set, since the constructor reads it, and before any
    // painting, since fonts and the QPixmap used in the preview need an application object.
    QGuiApplication app(argc, argv);

    QString root = QStringLiteral(KELVARO_ART_ROOT);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // A --root in last place has no value to take, so it ends in the usage message like an
        // unknown argument. The ++i steps over the value taken.
        if (args[i] == QLatin1String("--root") && i + 1 < args.size())
            root = args[++i];
        else
            return fail(QStringLiteral("usage: kelvaro-art [--root REPOSITORY]"));
    }

    QString problem;
    if (!TilePainter::checkFonts(&problem))
        return fail(problem + QStringLiteral(" (run scripts/install-deps --art)"));

    const QString resources = root + QStringLiteral("/resources");
    if (!QDir().mkpath(resources + QStringLiteral("/icons")))
        return fail(QStringLiteral("cannot create ") + resources + QStringLiteral("/icons"));

    const QImage felt = FeltPainter::paint(287, 20261222);
    const QImage sheet = TilePainter::paintSheet(felt);
    if (!save(felt, resources + QStringLiteral("/bgnd.png")) ||
        !save(sheet, resources + QStringLiteral("/tile.png")))
        return fail(QStringLiteral("cannot write the pictures into ") + resources);
    // The same pictures for screens of two and three device pixels per pixel.
    for (int density : {2, 3}) {
        // Size and seed match the density 1 felt, so the painter draws the same random values in
        // the same order and the pattern stays the same. Only the pixel count grows, to 574 across
        // at density 2 and 861 at 3.
        const QImage denseFelt = FeltPainter::paint(287, 20261222, density);
        const QImage denseSheet = TilePainter::paintSheet(denseFelt, density);
        if (!save(denseFelt, resources + QStringLiteral("/bgnd@%1x.png").arg(density)) ||
            !save(denseSheet, resources + QStringLiteral("/tile@%1x.png").arg(density)))
            return fail(QStringLiteral("cannot write the pictures into ") + resources);
    }

    // 32 is the about box's icon; 64 and 96 are the same at two and three device pixels.
    QList<QImage> icons;
    for (int size : {16, 32, 48, 64, 96, 128, 256}) {
        icons.append(IconPainter::paint(size));
        const QString path = resources + QStringLiteral("/icons/kelvaro-%1.png").arg(size);
        if (!save(icons.back(), path)) return fail(QStringLiteral("cannot write ") + path);
    }
    const QString svg = resources + QStringLiteral("/icons/kelvaro.svg");
    std::printf("%s\n", qPrintable(QDir::cleanPath(svg)));
    if (!IconPainter::writeSvg(svg)) return fail(QStringLiteral("cannot write ") + svg);

    const QString preview = root + QStringLiteral("/tools/art/preview");
    // The preview gets the density 1 sheet and felt, because it cuts faces of 40 x 56 pixels.
    if (!PreviewWriter::write(sheet, felt, preview) || !PreviewWriter::writeIcons(icons, preview))
        return fail(QStringLiteral("cannot write the preview into ") + preview);
    std::printf("%s/\n", qPrintable(QDir::cleanPath(preview)));
    return 0;
}
