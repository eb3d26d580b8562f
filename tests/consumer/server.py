"""The consumer's server, which writes the bytes of the replies that it sends.

It builds them with Python's messages, which protoc generated from qel's .proto files into the folder given first;
the replies go into the folder given second, one file for each opcode.
"""

import json
import pathlib
import sys

sys.path.insert(0, sys.argv[1])
import AccumulationLogin_pb_pb2 as accumulation_login  # noqa: E402
import DragonSoulOperation_pb_pb2 as dragon_souls  # noqa: E402

replies = pathlib.Path(sys.argv[2])
replies.mkdir(parents=True, exist_ok=True)

# Two days logged in, the first day's reward claimed.
status = json.dumps({"c": 2, "1": 1}, separators=(",", ":"))
reply = accumulation_login.OPAccumulationLoginInfoRet(servertime=1, loginStatus=status)
(replies / "248").write_bytes(reply.SerializeToString())

# The soul 503 upgraded from level 2 to 3.
upgraded = dragon_souls.OPDragonSoulStrengthRet(
    dragonSoul={"id": 503, "itemid": 7003, "level": 3, "exp": 520, "bagType": 0}
)
(replies / "50106").write_bytes(upgraded.SerializeToString())
