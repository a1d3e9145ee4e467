#pragma once

#include "live/LiveState.h"

#include <QObject>

// The live output's one change signal: Changed carries the new value after
// each request that changed what is live, once.
class LiveStatePublisher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void Changed(const LiveState& now);
};
