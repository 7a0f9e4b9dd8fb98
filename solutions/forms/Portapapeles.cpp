#include "solutions/forms/Portapapeles.h"

namespace zel {

bool ComandoPortapapeles(TMarcoSoluc&, const std::string&) { return false; }

}  // namespace zel
