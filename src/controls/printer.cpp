/*
 * Records print jobs as lists of drawing functions and plays them back when a job is sent.
 * StartJob takes the confirmed job or asks for one. BeginDoc keeps it in open_ for Draw and
 * NewPage until EndDoc passes it to Send, while PrintPage goes the whole way with a job of its
 * own. Send paints straight to a real printer, but makes a PDF by way of a draft. Each accepted
 * dialog puts a new QPrinter in device_, so a job already begun keeps its own settings.
 */
#include "controls/printer.h"

#include "controls/twips.h"
#include "core/files/files.h"
#include "core/files/paths.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace volley {
namespace {

bool IsFile(const QPrinter& device)
{
    return device.outputFormat() == QPrinter::PdfFormat || !device.outputFileName().isEmpty();
}

// A QPrinter cannot be copied, so a new one is given the settings by hand. A setting not named
// here starts from its default.
std::shared_ptr<QPrinter> Copy(const QPrinter& device)
{
    auto copy = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (IsFile(device)) {
        copy->setOutputFileName(device.outputFileName());
        // Set after the name, because an empty name switches a QPrinter back to its native format.
        copy->setOutputFormat(QPrinter::PdfFormat);
    } else {
        copy->setPrinterName(device.printerName());
    }
    copy->setPageLayout(device.pageLayout());
    copy->setColorMode(device.colorMode());
    copy->setDuplex(device.duplex());
    return copy;
}

Paper PaperOf(const QPrinter& device)
{
    const QPageLayout layout = device.pageLayout();
    const QMarginsF strips = layout.margins(QPageLayout::Point) * TwipsPerPoint;
    // The wider strip counts on both sides: 10 points left and 20 right give 400 twips each. A
    // pixel is one device dot in whole twips: 1440 / 600 = 2.4 becomes 2, and above 2880 dpi,
    // where rounding would give 0, it stays 1.
    return {.size = layout.fullRect(QPageLayout::Point).size() * TwipsPerPoint,
            .strips = {std::max(strips.left(), strips.right()), std::max(strips.top(), strips.bottom())},
            .pixel = std::max(1.0, std::round(TwipsPerInch / device.resolution()))};
}

/// `file`, unless another job has written it since the user chose it: then the first free "file (2).pdf".
QString UnclaimedName(const QString& file, const QDateTime& replaces)
{
    const std::optional<Found> found = Look(file);
    // A missing file has an invalid date, and two invalid dates are equal, so a name that was free
    // when chosen and still is passes here.
    if ((found ? QFileInfo(found->path).lastModified() : QDateTime()) == replaces)
        return file;
    const QFileInfo chosen(file);
    QString name = file;
    // Starts with the chosen name itself, which is used if the file has since gone. With "a.pdf"
    // and "a (2).pdf" taken, the result is "a (3).pdf".
    for (int number = 2; Look(name); ++number)
        name = JoinPath(chosen.path(), chosen.completeBaseName() + " (" + QString::number(number) + ").pdf");
    return name;
}

void Paint(QPrinter& device, const std::vector<std::vector<Printer::Drawing>>& pages)
{
    device.setFullPage(true);
    // The painter is declared later and so destroyed first: even after a throw, the page mode
    // changes back only once painting has ended.
    const auto restore = qScopeGuard([&] { device.setFullPage(false); });
    QPainter painter;
    if (!painter.begin(&device))
        throw FileError(ErrorNumber::Printer);
    // From here on one unit is a twip: at 600 dpi the scale is 600 / 1440, so 1440 units cover one
    // inch.
    painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
    for (const auto& page : pages) {
        // begin() has already opened the first page.
        if (&page != &pages.front() && !device.newPage())
            throw FileError(ErrorNumber::Printer);
        for (const Printer::Drawing& drawing : page) {
            painter.save();
            drawing(painter);
            painter.restore();
        }
    }
    if (!painter.end() || device.printerState() == QPrinter::Error)
        throw FileError(ErrorNumber::Printer);
}

} // namespace

QFont TwipFont(QFont font)
{
    // pixelSize() is -1 for a font set in points, hence the two ways. A 9-point font gets a size
    // of 180.
    font.setPixelSize(font.pixelSize() > 0 ? Twips(font.pixelSize()) : qRound(font.pointSizeF() * TwipsPerPoint));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool Printer::ShowPrintDialog(QWidget* parent)
{
    return ShowDialog(parent, false);
}

bool Printer::ShowSetupDialog(QWidget* parent)
{
    // The confirmation is dropped when control returns to the event loop, so a print call made
    // directly after this one still finds it. Comparing devices spares a newer confirmation, which
    // has a device of its own.
    if (!ShowDialog(parent, true))
        return false;
    // It stands in for the print dialog only for a job that follows at once.
    QTimer::singleShot(0, this, [this, device = device_] {
        if (device == device_)
            confirmed_.reset();
    });
    return true;
}

Paper Printer::CurrentPaper()
{
    return PaperOf(open_ ? *open_->device : Device());
}

bool Printer::PrintImage(QWidget& widget)
{
    constexpr int Fineness = 3;
    QImage image(widget.size() * Fineness, QImage::Format_RGB32);
    image.setDevicePixelRatio(Fineness);
    image.fill(Qt::white);
    widget.render(&image);

    return PrintPage(&widget, [&](const Paper& paper) {
        QRectF place(paper.Printable().topLeft(), widget.size() * TwipsPerPixel);
        // Shrinks an image that is too large but never enlarges one. For 12000 x 6000 twips on a
        // printable 9000 x 12000, the bound is 9000 x 6000 and the result 9000 x 4500.
        place.setSize(place.size().scaled(place.size().boundedTo(paper.Printable().size()), Qt::KeepAspectRatio));
        return [place, image](QPainter& painter) {
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(place, image);
        };
    });
}

bool Printer::PrintPage(QWidget* parent, const std::function<Drawing(const Paper&)>& compose)
{
    std::optional<Job> job = StartJob(parent);
    if (!job)
        return false;
    // Composed only now, because the dialog in StartJob may have changed the paper.
    job->pages.back().push_back(compose(PaperOf(*job->device)));
    Send(*job);
    return true;
}

bool Printer::BeginDoc(QWidget* parent)
{
    if (!open_)
        open_ = StartJob(parent);
    return open_.has_value();
}

void Printer::Draw(Drawing drawing)
{
    // Without an open job, value() throws std::bad_optional_access.
    open_.value().pages.back().push_back(std::move(drawing));
}

void Printer::NewPage()
{
    open_.value().pages.emplace_back();
}

void Printer::EndDoc()
{
    // Must come before the resets: if Send throws, they are skipped and the job survives.
    if (open_)
        Send(*open_);
    open_.reset();
    if (std::exchange(held_, std::nullopt))
        emit HoldingChanged(false);
}

void Printer::KillDoc()
{
    if (!held_)
        open_.reset();
}

void Printer::Hold(HeldPage page)
{
    // Replacing one held page by another sends no signal.
    if (!std::exchange(held_, page))
        emit HoldingChanged(true);
}

QPrinter& Printer::Device()
{
    // Made on first use, since asking the system for its printers can take seconds.
    if (!device_) {
        device_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
        const QLocale::Territory territory = QLocale::system().territory();
        if (IsFile(*device_) &&
            (territory == QLocale::UnitedStates || territory == QLocale::Canada || territory == QLocale::AnyTerritory))
            device_->setPageSize(QPageSize(QPageSize::Letter));
    }
    return *device_;
}

bool Printer::ShowDialog(QWidget* parent, bool setupOnly)
{
    // The dialog changes only this copy, so cancelling leaves device_ and any earlier confirmation
    // as they were.
    const std::shared_ptr<QPrinter> device = Copy(Device());
    QPrintDialog dialog(device.get(), parent ? parent->window() : nullptr);
    dialog.setObjectName("CMDialog1");
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize | QPrintDialog::PrintCollateCopies);
    if (setupOnly) {
        dialog.setWindowTitle("Print Setup");
        if (const auto* buttons = dialog.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly))
            buttons->button(QDialogButtonBox::Ok)->setText("OK");
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    device_ = device;
    confirmed_ = Job{device, QFileInfo(device->outputFileName()).lastModified()};
    return true;
}

std::optional<Printer::Job> Printer::StartJob(QWidget* parent)
{
    // A real printer needs no dialog. The call to Device() also makes sure that device_ is set
    // before it is used on the next line.
    if (!IsFile(Device()))
        confirmed_ = Job{device_};
    if (!confirmed_ && !ShowPrintDialog(parent))
        return std::nullopt;
    // Taken out, so that one confirmation starts only one job.
    return std::exchange(confirmed_, std::nullopt);
}

void Printer::Send(const Job& job)
{
    QPrinter& device = *job.device;
    if (!IsFile(device))
        return Paint(device, job.pages);

    // By way of a draft, so that the file is replaced in one step like any other.
    const QString file = device.outputFileName();
    const QTemporaryDir drafts;
    // The device is shared with device_ or with a job that stays open after a failure, so it must
    // get its real file name back on a throw as well.
    const auto restore = qScopeGuard([&] { device.setOutputFileName(file); });
    if (!drafts.isValid())
        throw FileError(ErrorNumber::Printer, file);
    device.setOutputFileName(drafts.filePath("draft.pdf"));
    Paint(device, job.pages);
    try {
        // No copy of the draft: the document is a new file, or keeps the mode of the one that it replaces.
        WriteBytes(UnclaimedName(file, job.replaces), ReadBytes(device.outputFileName()));
    } catch (const FileError&) {
        throw FileError(ErrorNumber::Printer, file);
    }
}

} // namespace volley
