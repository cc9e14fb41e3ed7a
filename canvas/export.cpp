#include "canvas/renderarea.h"

#include <QPainter>
#include <QSvgGenerator>

void RenderArea::outputPDF() { }

void RenderArea::outputSVG() { }

void RenderArea::startNextSvgPage(QPainter &painter)
{
    painter.end();
    svgGenerator.reset();
    ++svgPageNumber;
    svgGenerator = std::make_unique<QSvgGenerator>();
    svgGenerator->setResolution(1200);
    svgGenerator->setSize(QSize(qRound(pageRect.width()), qRound(pageRect.height())));
    svgGenerator->setViewBox(pageRect);
    svgGenerator->setFileName(svgBaseName
                              + QStringLiteral(".%1.svg").arg(svgPageNumber, 3, 10, QChar('0')));
    painter.begin(svgGenerator.get());
}
