// How a view sits in its window: it covers the whole area and follows its size.
#pragma once

class QQuickItem;

namespace ios {

void fillWith(QQuickItem *area, QQuickItem *view);

} // namespace ios
