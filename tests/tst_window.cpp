#include "app/mywindow.h"
#include "canvas/renderarea.h"
#include "canvasfixture.h"

#include <QTest>

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
