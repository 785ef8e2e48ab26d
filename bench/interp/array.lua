-- Bubble sort of 3000 integers: two nested loops over an array.
local N = 3000
local t = {}
for i = 1, N do
  t[i] = (i * 7919) % 3001
end
for i = N - 1, 1, -1 do
  for j = 1, i do
    if t[j] > t[j + 1] then
      local x = t[j]
      t[j] = t[j + 1]
      t[j + 1] = x
    end
  end
end
local s = 0
for i = 1, N do
  s = s + t[i] * i
end
print(t[1] .. " " .. t[N] .. " " .. s)
