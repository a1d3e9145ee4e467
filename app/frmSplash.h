#pragma once

#include <QWidget>

class QTimer;

// The elliptic window shown while the program starts. It hands over to the
// navigation window once start-up is done: at once on a click or a key, or
// when the program was started with a file to open, else at the next tick of
// its five-second timer.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    // Start-up is finished; Main says so as its last step, and only then
    // does the window hand over. With a file to open it hands over as soon
    // as the event loop runs, not at the next tick of its quick timer.
    void FinishStartUp();
    bool StartUpFinished() const { return DoneInit; }

    // The picture, with the program folder's Cross.jpg or the cross given.
    static QImage SplashPicture();
    static QImage SplashPicture(const QImage& cross);
    // Where the title and the "Starting..." line stand on the picture.
    static QRect TitleBox();

public slots:
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CloseSplash();

    bool DoneInit = false;
    QTimer* Timer1;
    QTimer* Timer2;
    QImage m_picture;
};
