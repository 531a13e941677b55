/*
 * Digs the root message out of an exception by peeling off Qt's wrapper and standard nesting, one
 * recursive call per layer.
 */
#include "platform/core/Outcome.h"

#include <QException>

namespace orbicard {

QString innermostMessage(const std::exception_ptr& error)
{
    // Rethrowing a null pointer is undefined; an `Outcome` that succeeded passes one here.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException& wrapper) {
        // Caught ahead of `std::exception`, its base, whose handler would show the wrapper's own
        // text.
        return innermostMessage(wrapper.exception());
    } catch (const std::exception& exception) {
        const auto* outer = dynamic_cast<const std::nested_exception*>(&exception);
        if (outer && outer->nested_ptr())
            return innermostMessage(outer->nested_ptr());
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace orbicard
