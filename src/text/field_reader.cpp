// STUB: replaced by the real field reader.
#include "text/field_reader.h"

namespace spelstak {

bool FieldReader::NextField(std::string* field) {
  field->clear();
  return false;
}
bool FieldReader::NextNumber(double* value) {
  *value = 0;
  return false;
}
bool FieldReader::AtEnd() const { return pos_ >= text_.size(); }

}  // namespace spelstak
