-- The total length of two million strings made of pieces.
local n = 0
for i = 1, 2000000 do
  local s = "ab" .. string.char(65 + i % 26)
  local u = s .. s .. "xyzxyz"
  n = n + #u
end
print(n)
