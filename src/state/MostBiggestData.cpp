/*
 * Sets up fresh lifetime records from the character and career tables, and checks the fields of a
 * record against their domains. The check sends the fields through one RecordDomain that keeps
 * only the first fault, so the order of the calls decides which key is reported.
 */
#include "state/MostBiggestData.h"

#include "state/RecordDomain.h"

#include <algorithm>

namespace seishun {

MostBiggestData::MostBiggestData() : HumanList(initialHumanList()) {
    for (std::size_t i = 0; i < kCareerCount; ++i) SinroList[i] = std::string(kCareers[i]);
}

std::optional<std::string> MostBiggestData::domainFault() const {
    RecordDomain d;
    d.range("RepeatCount", RepeatCount, -kCounterLimit, kCounterLimit);
    d.range("CorrectSaveFlag", static_cast<int>(CorrectSaveFlag), static_cast<int>(SaveFlag::ActiveSave),
            static_cast<int>(SaveFlag::Punishment));
    std::vector<std::string_view> characters;
    for (const auto& name : initialHumanList()) characters.push_back(name);
    for (std::size_t i = 0; i < HumanList.size(); ++i) d.oneOf(RecordDomain::entry("HumanList", i), HumanList[i], characters);
    for (std::size_t i = 0; i < SinroList.size(); ++i) d.oneOf(RecordDomain::entry("SinroList", i), SinroList[i], kCareers);
    // Once a fault is held, further students cannot change the result, so the loop ends early and
    // builds no more keys.
    for (std::size_t i = 0; i < ZezirizusList.size() && !d.failed(); ++i) {
        const ValueList& student = ZezirizusList[i];
        // With the subject appended below, a fault in the third student's maths score names the
        // key "ZezirizusList[2].Math".
        const std::string key = RecordDomain::entry("ZezirizusList", i) + ".";
        for (const auto& [subject, score] : {std::pair{"Japanese", student.Japanese}, std::pair{"Math", student.Math},
                                             std::pair{"English", student.English}, std::pair{"Science", student.Science},
                                             std::pair{"Social", student.Social}}) {
            d.value(key + subject, score);
        }
    }
    return d.result();
}

} // namespace seishun
