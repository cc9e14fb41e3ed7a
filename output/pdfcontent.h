// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFCONTENT_H
#define PDFCONTENT_H

#include <QByteArray>

// Rewrites the numbers of a page content stream with the digits a page needs: two decimals
// for numbers of 1 and more (coordinates and sizes in dots, 1/1200 inch, so a hundredth of a
// dot is a fifth of a micrometre) and four below 1 (colours, scales), without trailing zeros.
// Names, strings, comments and everything else are kept as they are. A stream with an inline
// image, whose data is not made of tokens, is returned unchanged.
QByteArray shortenContentNumbers(const QByteArray &content);

#endif // PDFCONTENT_H
