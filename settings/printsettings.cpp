// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/printsettings.h"

#include "settings/settingsoptions.h"

#include "settings/pagetables.h"

#include <cmath>

QString millimetresText(double dots)
{
    return QString::number(std::round(dots / dotsPerInch * mmPerInch * 10) / 10);
}

bool twoPagesPerSide(SheetLayout layout)
{
    return layout != SheetLayout::Single;
}

std::optional<SheetGeometry> twoPageSheet(const PrintSettings &settings, const QSizeF &pageDots,
                                          QString *error)
{
    std::optional<QSizeF> sheetMm = settings.sheetMm;
    if (!sheetMm) {
        const std::optional<StandardSheet> sheet
                = defaultSheet(pageDots * (mmPerInch / dotsPerInch));
        if (!sheet) {
            if (error) {
                *error = QCoreApplication::translate(
                                 "SheetPlan",
                                 "No standard sheet holds two pages of %1 x %2 mm side "
                                 "by side; choose a larger sheet.")
                                 .arg(millimetresText(pageDots.width()),
                                      millimetresText(pageDots.height()));
            }
            return std::nullopt;
        }
        sheetMm = sheet->sizeMm;
    }
    return SheetGeometry::twoPages(pageDots, dotsFromMm(*sheetMm), error);
}

QString PrintSettings::verify(const QSizeF &pageDots) const
{
    if (!twoPagesPerSide(layout) && (cropMarks || sheetMm))
        return SettingsOptions::tr("--%1 needs --layout 2up, cut-stack or booklet")
                .arg(cropMarks ? QStringLiteral("crop-marks") : QStringLiteral("sheet"));
    if (signatureSheets > 0 && layout != SheetLayout::Booklet)
        return SettingsOptions::tr("--signature needs --layout booklet");
    QString error;
    if (twoPagesPerSide(layout))
        twoPageSheet(*this, pageDots, &error);
    return error;
}
