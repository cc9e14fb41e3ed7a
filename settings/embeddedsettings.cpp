// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/embeddedsettings.h"

#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>

#include <QDir>
#include <QFile>

#include <exception>
#include <stdexcept>

namespace {

// Takes a stream's decoded data up to a settings file's largest size, and stops there: a
// small compressed stream can unpack to far more than memory holds.
class BoundedBuffer : public Pipeline
{
public:
    // The null next pipeline makes this the end of the chain: write() keeps the decoded data in
    // bytes instead of passing it on.
    BoundedBuffer()
        : Pipeline("settings", nullptr)
    {
    }

    void write(unsigned char const *data, size_t length) override
    {
        // The sum is tested before the append, so bytes never grows past largestFile; data that
        // ends exactly at the limit is still taken.
        if (qint64(bytes.size()) + qint64(length) > PresetFile::largestFile) {
            // Set before the throw, so that readPdf() can still give the size as the reason when
            // pipeStreamData() returns instead of letting the exception through.
            tooLarge = true;
            throw std::length_error("settings too large");
        }
        bytes.append(reinterpret_cast<const char *>(data), qsizetype(length));
    }

    void finish() override { }

    QByteArray bytes;
    bool tooLarge = false;
};

} // namespace

QString EmbeddedSettings::fileName()
{
    return QStringLiteral("tessarays-settings.json");
}

QString EmbeddedSettings::pngKey()
{
    return QStringLiteral("tessarays-settings");
}

QByteArray EmbeddedSettings::json(const PageSettings &settings, const PrintSettings &print)
{
    return PresetFile::embeddedJson(SettingsOptions::write(settings, print, false));
}

bool EmbeddedSettings::isPdf(const QByteArray &start)
{
    // Five bytes are enough to decide; a shorter start gives false.
    return start.startsWith("%PDF-");
}

// Writes json only once the whole stream has been decoded, so on every error the caller's bytes
// stay as they were. qpdf reports damaged or unreadable files by exceptions, which become the
// returned text.
QString EmbeddedSettings::readPdf(const QString &pdfFile, QByteArray *json)
{
    const QString shown = QDir::toNativeSeparators(pdfFile);
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(pdfFile).toStdString().c_str());
        QPDFEmbeddedFileDocumentHelper files(pdf);
        const std::shared_ptr<QPDFFileSpecObjectHelper> file
                = files.getEmbeddedFile(fileName().toStdString());
        // A PDF without the named attachment leaves an uninitialised handle, for which isStream()
        // is false, so both cases end in the same message.
        QPDFObjectHandle stream = file ? file->getEmbeddedFileStream() : QPDFObjectHandle();
        if (!stream.isStream())
            return tr("%1 holds no settings: it was not written by this program").arg(shown);
        BoundedBuffer buffer;
        bool decoded = false;
        // The generalized level undoes general-purpose filters such as Flate; a stream with a
        // filter beyond that level leaves decoded false.
        const bool complete = stream.pipeStreamData(&buffer, &decoded, 0, qpdf_dl_generalized,
                                                    true);
        // Tested first, because a stream stopped for its size may also count as incomplete and
        // would then get the vaguer message below.
        if (buffer.tooLarge)
            return tr("%1: its settings are larger than %2 KB")
                    .arg(shown)
                    .arg(PresetFile::largestFile / 1024);
        if (!complete || !decoded)
            return tr("%1: its settings cannot be read").arg(shown);
        *json = buffer.bytes;
    } catch (const std::exception &e) {
        return tr("cannot read %1: %2").arg(shown, QString::fromLocal8Bit(e.what()));
    }
    return QString();
}
