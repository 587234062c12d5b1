#include "TourStep.h"

#include <simdjson.h>

#include <QFile>

#include "JsonReader.h"

namespace {

std::optional<QString> stringMember(simdjson::dom::element element, std::string_view key) {
    std::string_view text;
    if (element[key].get_string().get(text)) return {};
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

std::vector<TourStep> parseTour(QByteArrayView bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::array array;
    if (parseBytes(parser, {bytes.data(), size_t(bytes.size())}).get_array().get(array)) return {};
    std::vector<TourStep> steps;
    for (auto element : array) {
        auto title = stringMember(element, "title");
        const auto areaName = stringMember(element, "area");
        auto text = stringMember(element, "text");
        if (!title || !areaName || !text) return {};
        steps.push_back({*title, tourAreaNamed(*areaName).value_or(TourArea::unmarked), *text});
    }
    return steps;
}

QByteArray bundledTour() {
    QFile file(QStringLiteral(":/tour.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
