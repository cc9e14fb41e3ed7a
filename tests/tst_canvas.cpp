#include "canvas/renderarea.h"
#include "canvasfixture.h"

#include <QPainter>
#include <QTest>

class TestCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
};

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
