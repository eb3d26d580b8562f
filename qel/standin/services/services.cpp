// Puts the services together and logs the sample's player in.
#include "qel/standin/services/services.h"

#include "qel/standin/server/server.h"

namespace qel::standin {

Services::Services(const Sample& sample, Complaints& complaints)
    : resources(sample),
      dragonSouls(sample, serverData, resources),
      tables(sample),
      tableReaders(sample, complaints),
      language(sample, complaints),
      settings(sample, complaints),
      wordFilter(sample),
      log(complaints) {
  Server server(sample, complaints);
  for (const int request : {3, 5, 105, 50101}) {  // The player, the disciples, the activities, the dragon souls.
    const auto answer = server.answer(request, {}).value_or(Answer{});
    for (const auto& packet : answer.packets) {
      if (!dragonSouls.apply(packet.opcode, packet.bytes)) serverData.apply(packet.opcode, packet.bytes);
    }
  }
  sample.forEachRow("StartValues.txt", [&](TableRow row) {
    const auto name = row.cell("name");
    if (!set(name, row.cell("value"))) complaints.add("StartValues.txt cannot set " + std::string(name));
  });
}

}  // namespace qel::standin
