#include "tutorial/prologue/prolog_data_utils.h"

namespace vantorel::PrologDataUtils {

bool IsPrologComplete() {
    return true;
}

}  // namespace vantorel::PrologDataUtils
