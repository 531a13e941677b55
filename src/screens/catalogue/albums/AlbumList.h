#pragma once

#include "api/models/ArAlbum.h"
#include "platform/core/Outcome.h"
#include "platform/core/RoutineRunner.h"
#include "screens/catalogue/details/FillRules.h"

namespace orbicard {

class Button;
class List;

/// One of the catalogue's lists of albums: it loads, renders and refreshes itself.
class AlbumList : public Tracked {
public:
    using Albums = std::vector<ArAlbum>;
    using Answer = Outcome<std::optional<Albums>>;

    /// How one way of refreshing differs from the others.
    struct Refresh {
        const char* logText;
        /// Keeps the header's spinner from merely flashing.
        Seconds pause;
        /// A failure is put to the user; otherwise it is only logged.
        bool reportsFailure;
    };

    struct Rules {
        const char* listName;
        std::optional<bool> recommend;
        /// Null for any.
        const char* category;
        const char* logText;
        Refresh pull;
    };

    /// All albums that pass the filters, in the catalogue's order.
    [[nodiscard]] static QFuture<std::optional<Albums>> fetch(std::optional<bool> recommend,
                                                              const QString& category);

    AlbumList(const DetailsOpener& catalogue, const Rules& rules);

    [[nodiscard]] List& view() const { return m_list; }

    /// Asks the backend and fills the list; the veil ends however that goes.
    void load();
    void render(int index, Button& item);

    /// For a release after a pull: reloads if the pull went far enough.
    void refreshIfReady();
    /// Reloads as if the user had pulled.
    void refresh(const Refresh& how);
    /// For a pull beyond the end. Everything is loaded already, so the footer only shows a moment.
    void showFooter();

private:
    Routine runRefresh(Refresh how);
    void finishLoad(const Answer& answer);
    void fill(const Answer& answer, const char* logText);
    void setHeader(int status, double height);
    void hideFooter();

    DetailsOpener m_catalogue;
    Rules m_rules;
    List& m_list;
    Albums m_albums;
    RoutineRunner m_refreshes;
};

} // namespace orbicard
