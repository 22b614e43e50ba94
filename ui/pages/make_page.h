#pragma once

#include "forms/form.h"

class QWidget;

namespace kalmoren::ui {

class PageFrame;
class Services;

// The desktop page that draws and runs this description, chosen by its role.
PageFrame* makePage(Services& services, const forms::Page& page, QWidget* parent = nullptr);

} // namespace kalmoren::ui
