#include "lighting/effects/effect_frame_thread.h"

effect_frame_thread::effect_frame_thread(QObject* parent)
    : QThread(parent)
{
    qRegisterMetaType<effect_frame>();
}

void effect_frame_thread::start_frame(quint64 run_id)
{
    if (isRunning())
        return;
    run_id_ = run_id;
    start();
}

void effect_frame_thread::run()
{
    emit frame_ready(compute_frame(), run_id_);
}
