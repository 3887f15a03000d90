#pragma once

#include <memory>
#include <typeindex>

#include "core/tables/csv.h"

namespace vantorel {

/// A configuration file of named regions, and the tables that features have made of them. `File` is the derived class.
template <class File>
class RegionFile {
public:
    /// The region's text; throws FormatError when the file lacks it.
    const std::string& Region(std::string_view name) const { return Cell(regions, name); }

    /// The result of `static T T::Read(const File&)`, made on first use. It lives until the file is replaced.
    /// To have every loaded file checked for a table, name it in core/model/csv_processors.cpp.
    template <class T>
    const T& Table() const {
        auto& table = tables[typeid(T)];
        if (!table) table = std::make_shared<T>(T::Read(static_cast<const File&>(*this)));
        return *static_cast<const T*>(table.get());
    }

protected:
    /// Hands a region to `read`, and names the region in any error.
    void ReadRegion(std::string_view name, const std::function<void(const std::string&)>& read) const {
        const std::string& text = Region(name);
        Reading(name, [&] { read(text); });
    }

    TextMap<std::string> regions;

private:
    mutable std::map<std::type_index, std::shared_ptr<const void>> tables;
};

}  // namespace vantorel
