#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Makes the tab strip's tabs visible to screen readers as page tabs.
QAccessibleInterface* TabStripAccessibleFactory(const QString& className, QObject* object);
