// Strip charts: for now an empty framed area of the chart's size; the traces are still to come.
#include <QFrame>

#include "ui_internal.h"

namespace ui {
namespace {

constexpr ResourceKey kKeys[] = {
    {"traces", KeyType::Int},
    {"points", KeyType::Int},
    {"ymin", KeyType::Number},
    {"ymax", KeyType::Number},
    {"xlabel", KeyType::Text},
    {"ylabel", KeyType::Text},
    {},
};

QWidget* Build(Control&, QWidget* holder) {
    auto* f = new QFrame(holder);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

}  // namespace

extern const ControlKind StripChartKind = {
    .word = "stripchart",
    .width = 400,
    .height = 200,
    .labelPos = "top",
    .keys = kKeys,
    .build = Build,
};

}  // namespace ui
