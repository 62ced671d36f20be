#include "state/MostBiggestData.h"

namespace seishun {

MostBiggestData::MostBiggestData() : HumanList(initialHumanList()) {
    for (std::size_t i = 0; i < kCareerCount; ++i) SinroList[i] = std::string(kCareers[i]);
}

} // namespace seishun
